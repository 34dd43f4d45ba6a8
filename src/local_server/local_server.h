// A stand-in for the game server, inside the program: it listens on a free port of 127.0.0.1 for as long as it lives.
#pragma once

#include <memory>
#include <string>

#include "platform/device_clock.h"
#include "platform/json.h"

namespace wren {

class LocalServer {
public:
    // Throws one line that names what is wrong with the settings. The clock must outlive the server.
    LocalServer(const Json& settings, std::string loginKeyPrefix, const DeviceClock& clock);
    ~LocalServer();

    // The base address, ending in "/".
    const std::string& address() const { return address_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string address_;
};

}  // namespace wren
