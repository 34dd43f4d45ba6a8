// The values that a deployer supplies.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace wren {

struct Settings {
    // The game server's base address, ending in "/". Empty asks for the local server.
    std::string CenterUrl;
    // The save cipher's key and vector.
    std::string GameUrlKey1;
    std::string SaveCipherIv;
    // Joined with the account name, it keys the login password's cipher.
    std::string GameEncryptoKey;
    std::string DeviceLoginPassword;
    std::string tap_client_key;
    std::string tap_game_id;
    std::string tap_game_url;
    // The local server's switches and redeem codes.
    Json local_server;

    // Lays each file over those before it, member by member. Throws one line that names what is wrong.
    static Settings load(const std::vector<std::string>& files);
};

}  // namespace wren
