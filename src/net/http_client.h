// One request, which ends in a later frame in one of two callbacks.
#pragma once

#include <functional>

#include "platform/http.h"

namespace wren {

// Given the reply's text, or the error's. It may be empty.
using HttpCallback = std::function<void(const std::string&)>;

// The queue keeps a copy, so a client need not outlive its Get or Post.
struct HttpClient {
    void Get() const;
    void Post() const;
    void OnRequestFinished(const HttpTransfer& transfer) const;

    std::string url;
    std::optional<FormData> formData;
    HttpCallback onSuccess;
    HttpCallback onFailed;
};

}  // namespace wren
