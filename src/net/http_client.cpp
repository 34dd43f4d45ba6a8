/*
 * Hands the request to SimpleHttp's queue with a copy of this client bound to the completion,
 * which later picks a callback by whether the transfer has an error. Without onFailed the error is
 * logged; without onSuccess the text is dropped.
 */
#include "net/http_client.h"

#include "net/simple_http.h"
#include "util/logger.h"

namespace wren {

void HttpClient::Get() const {
    SimpleHttp::HttpGet(url, formData, std::bind_front(&HttpClient::OnRequestFinished, *this),
                        HttpInfo::DefaultTimeOut);
}

void HttpClient::Post() const {
    SimpleHttp::HttpPost(url, formData, std::bind_front(&HttpClient::OnRequestFinished, *this),
                         HttpInfo::DefaultTimeOut);
}

void HttpClient::OnRequestFinished(const HttpTransfer& transfer) const {
    if (!transfer.error) {
        if (onSuccess) onSuccess(transfer.text);
    } else if (onFailed) {
        onFailed(*transfer.error);
    } else {
        Logger::LogError("HttpClient _onFailed " + *transfer.error);
    }
}

}  // namespace wren
