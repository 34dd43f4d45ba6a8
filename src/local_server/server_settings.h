// The "local_server" setting, checked and sorted by the reply that carries each value.
#pragma once

#include "platform/json.h"

namespace wren {

struct ServerSettings {
    // Throws one line that names the member at fault. A switch that is left out is 0 or empty.
    explicit ServerSettings(const Json& settings);

    Json version;
    Json gameInfo;
    Json adInfo;
    // From redeem code to its list of rewards.
    Json codes = Json::object();
};

}  // namespace wren
