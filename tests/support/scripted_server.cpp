/*
 * Plays an HTTP server on the loopback interface, with answers from a test's script. The
 * constructor is listening before it starts the thread, so a client can connect at once. The
 * thread takes one connection at a time: it reads the request, records it under the mutex and then
 * asks the script.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <system_error>

namespace wren {
namespace {

std::string receiveRequest(int connection) {
    std::string bytes;
    const auto receiveMore = [&] {
        char buffer[4096];
        const ssize_t size = recv(connection, buffer, sizeof buffer, 0);
        if (size > 0) bytes.append(buffer, static_cast<size_t>(size));
        return size > 0;
    };
    // A head may come in pieces. A peer that hangs up before the blank line leaves what has come
    // so far as the request.
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    while (bytes.find(EndOfHead) == bytes.npos)
        if (!receiveMore()) return bytes;

    const std::string line = bytes.substr(0, bytes.find(" HTTP/"));
    constexpr std::string_view LengthHeader = "Content-Length:";
    const size_t header = bytes.find(LengthHeader);
    if (header == bytes.npos) return line;

    const size_t body = bytes.find(EndOfHead) + EndOfHead.size();
    // The number ends at the line break. With a body that starts at byte 60 and a length of 5,
    // reading goes on to byte 65.
    const size_t end = body + std::stoul(bytes.substr(header + LengthHeader.size()));
    while (bytes.size() < end && receiveMore()) continue;
    return line + '\n' + bytes.substr(body);
}

}  // namespace

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    // The port was left at zero, so the system picks a free one and getsockname reads it back into
    // place.
    if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size))
        throw std::system_error(errno, std::generic_category(), "the scripted server cannot listen");
    address_ = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
    // This ends the accept loop. The descriptor is closed after the join, while no thread can
    // still use it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string ScriptedServer::reply(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::vector<std::string> ScriptedServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void ScriptedServer::serve() {
    // Connections stay open until the loop ends, so that a client left without an answer waits
    // instead of seeing a hang-up.
    std::vector<int> connections;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        connections.push_back(connection);
        const std::string request = receiveRequest(connection);
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // An empty answer sends no bytes but still shuts the connection. MSG_NOSIGNAL keeps a
        // client that has gone from killing the process with SIGPIPE.
        if (const auto answer = script_(request)) {
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            shutdown(connection, SHUT_RDWR);
        }
    }
    for (const int connection : connections) close(connection);
}

}  // namespace wren
