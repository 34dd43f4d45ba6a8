// A bare socket on 127.0.0.1 that records requests byte for byte and sends back whatever bytes the test wants.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wren {

class ScriptedServer {
public:
    // From a request, as `requests` lists it, to the bytes of its answer: none to stay silent, empty to hang up.
    // It runs on the server's thread.
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    static std::string reply(const std::string& body, int status = 200);

    // Ends in "/".
    const std::string& address() const { return address_; }
    // Each as "GET /path?query", or as "POST /path" and, on a second line, the body.
    std::vector<std::string> requests() const;

private:
    void serve();

    Script script_;
    int listener_;
    std::string address_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace wren
