/*
 * Runs queued requests one after another. StartHttp appends a request, and InnerStartHttp takes
 * the front one unless m_info shows that another is under way. The transfer task sends it and
 * waits, then Complete calls the callback, clears both members and turns to the next request, or
 * destroys the object if there is none. HttpPostLike shares only the building of a POST and
 * touches neither the queue nor m_info.
 */
#include "net/simple_http.h"

#include <algorithm>

#include "engine/tasks.h"
#include "platform/log_sink.h"
#include "platform/machine.h"
#include "util/logger.h"

namespace wren {
namespace {

constexpr std::string_view SecretFields[] = {"passwd", "token", "account", "mac_id"};

enum class Secrets { Shown, Masked };

// Each pair ends with an ampersand, the last one too: the address u with a=1 and b=2 becomes
// u?a=1&b=2&. The masked form is for the log and hides the values of the secret fields but keeps
// their names.
std::string addressWithQuery(const HttpInfo& info, Secrets secrets) {
    std::string address = info.url;
    if (!info.formData) return address;
    if (!address.ends_with('?')) address += '?';
    for (const auto& [name, value] : *info.formData) {
        const bool isMasked = secrets == Secrets::Masked && std::ranges::count(SecretFields, name) > 0;
        address += formEncode(name) + '=' + (isMasked ? LogSink::Mask : formEncode(value)) + '&';
    }
    return address;
}

HttpRequest postOf(const std::string& url, const std::optional<FormData>& formData, int timeOut) {
    return {url, formData ? formEncode(*formData) : "", static_cast<double>(timeOut)};
}

HttpRequest requestOf(const HttpInfo& info) {
    if (info.type == HTTP_TYPE::POST) return postOf(info.url, info.formData, info.timeOut);
    // A GET has no body at all, whereas a POST without form data has an empty one.
    return {addressWithQuery(info, Secrets::Shown), std::nullopt, static_cast<double>(info.timeOut)};
}

}  // namespace

void SimpleHttp::HttpGet(std::string url, std::optional<FormData> formData, HttpInfo::Completion completion,
                         int timeOut) {
    Instance().StartHttp({std::move(url), HTTP_TYPE::GET, std::move(formData), timeOut, std::move(completion)});
}

void SimpleHttp::HttpPost(std::string url, std::optional<FormData> formData, HttpInfo::Completion completion,
                          int timeOut) {
    Instance().StartHttp({std::move(url), HTTP_TYPE::POST, std::move(formData), timeOut, std::move(completion)});
}

void SimpleHttp::HttpPostLike(const std::string& url, const std::optional<FormData>& formData, int timeOut) {
    engine().machine().http().send(postOf(url, formData, timeOut));
}

void SimpleHttp::StartHttp(HttpInfo info) {
    _infoQueue.push_back(std::move(info));
    InnerStartHttp();
}

void SimpleHttp::InnerStartHttp() {
    if (m_info) return;
    if (_infoQueue.empty()) return DestroySelf();
    m_info = std::move(_infoQueue.front());
    _infoQueue.pop_front();
    engine().tasks().start(*this, transfer());
}

Task SimpleHttp::transfer() {
    if (m_info->type == HTTP_TYPE::GET) Logger::Log("http get url:" + addressWithQuery(*m_info, Secrets::Masked));
    m_webRequest = engine().machine().http().send(requestOf(*m_info));
    co_await Task::until(m_webRequest->isDone);
    Complete();
}

void SimpleHttp::Complete() {
    // m_info is still set while the callback runs, so a request made from inside it only joins the
    // queue. The exception is caught because otherwise both members would stay set and no later
    // request would start.
    try {
        if (m_info->callbackDel) m_info->callbackDel(*m_webRequest);
    } catch (const std::exception& error) {
        const std::string line = std::string("http complete callback got exception ") + error.what();
        Logger::LogError(line);
        Logger::Log(line);
    }
    m_webRequest.reset();
    // Has to come before InnerStartHttp, which returns at once while m_info is set.
    m_info.reset();
    InnerStartHttp();
}

}  // namespace wren
