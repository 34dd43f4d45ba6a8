// HTTP and HTTPS transfers that run beside the frames. For the main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ordered_map.h"

namespace wren {

using FormData = OrderedMap<std::string, std::string>;

// By the rules of application/x-www-form-urlencoded.
std::string formEncode(std::string_view text);
std::string formEncode(const FormData& form);

struct HttpRequest {
    std::string url;
    // An encoded form to POST. Without one, the request is a GET.
    std::optional<std::string> body;
    // In seconds of real time.
    double timeOut = 10;
};

struct HttpTransfer {
    bool isDone = false;
    // Set for a network error, a time-out, a reply that is too large and a status of 400 or more.
    std::optional<std::string> error;
    std::string text;
};

// Transfers move on only inside poll and waitForAll.
class HttpTransport {
public:
    static constexpr size_t MaxReplySize = 4 << 20;

    HttpTransport();
    ~HttpTransport();

    // The request goes out whether or not the caller keeps the result.
    std::shared_ptr<const HttpTransfer> send(const HttpRequest& request);
    // Does what can be done without waiting.
    void poll();
    // Returns once every transfer is done.
    void waitForAll();
    bool isBusy() const;

private:
    class Session;

    // Made for the first request, so that a run without any never loads the TLS library's state.
    std::unique_ptr<Session> session_;
};

}  // namespace wren
