// The request queue: one request at a time, first in, first out. It exists only while it has work.
#pragma once

#include <deque>
#include <functional>

#include "core/singleton.h"
#include "platform/http.h"

namespace wren {

class Task;

enum class HTTP_TYPE { GET, POST };

struct HttpInfo {
    using Completion = std::function<void(const HttpTransfer&)>;
    static constexpr int DefaultTimeOut = 10;

    // Without the query.
    std::string url;
    HTTP_TYPE type = HTTP_TYPE::GET;
    std::optional<FormData> formData;
    // In seconds.
    int timeOut = DefaultTimeOut;
    Completion callbackDel;
};

class SimpleHttp : public MonoSingleton<SimpleHttp> {
public:
    static constexpr const char* Name = "SimpleHttp";
    using MonoSingleton::MonoSingleton;

    static void HttpGet(std::string url, std::optional<FormData> formData, HttpInfo::Completion completion,
                        int timeOut);
    static void HttpPost(std::string url, std::optional<FormData> formData, HttpInfo::Completion completion,
                         int timeOut);
    // Goes out at once, beside the queue, and nobody hears how it ended.
    static void HttpPostLike(const std::string& url, const std::optional<FormData>& formData, int timeOut);

    void StartHttp(HttpInfo info);

private:
    void InnerStartHttp();
    Task transfer();
    void Complete();

    std::optional<HttpInfo> m_info;
    std::shared_ptr<const HttpTransfer> m_webRequest;
    std::deque<HttpInfo> _infoQueue;
};

}  // namespace wren
