/*
 * Runs HTTP transfers side by side on libcurl's multi interface, without threads of its own here.
 * send wraps a request in a Job and hands out its shared HttpTransfer, which fills up as poll
 * drives the session. A Job leaves the list once its transfer is done, with or without an error.
 * The functions at the end encode form data for request bodies.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <stdexcept>

#include "platform/strings.h"

namespace wren {
namespace {

using Clock = std::chrono::steady_clock;
// Puts the release function into the deleter's type, so that the pointer stores no extra state and
// calls, for example, curl_easy_cleanup by itself.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// A longer gap between two polls is the program's pause, which must not be held against the server.
constexpr std::chrono::duration<double> LongestCountedGap{1};

// An address that libcurl cannot parse counts as not local. The host is compared as libcurl
// returns it, with brackets around an IPv6 address.
bool isLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &text, 0))
        return false;
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text;
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

struct Job {
    explicit Job(const HttpRequest& request) : timeLeft(request.timeOut) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 8L);
        // Abandoning a transfer would otherwise wait for its name lookup.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, transfer.get());
        // An empty proxy name also overrides the proxy environment variables, so that local
        // servers are reached directly.
        if (isLoopback(request.url)) set(CURLOPT_PROXY, "");
        // libcurl copies the body here, so the request need not outlive the Job. This option also
        // turns the request into a POST.
        if (request.body) set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    // Taking fewer bytes than offered makes libcurl abort with CURLE_WRITE_ERROR, which finish
    // reports as a reply that is too large. A reply of exactly 4194304 bytes still fits.
    static size_t receive(char* data, size_t, size_t size, void* transfer) {
        std::string& text = static_cast<HttpTransfer*>(transfer)->text;
        if (text.size() + size > HttpTransport::MaxReplySize) return 0;
        text.append(data, size);
        return size;
    }

    // A status of 400 or more wins over libcurl's own result: a 404 whose page is too large reads
    // "HTTP status 404". Without any response the status stays 0.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400)
            transfer->error = "HTTP status " + std::to_string(status);
        else if (result != CURLE_OK)
            transfer->error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        transfer->isDone = true;
    }

    // The first poll only starts the count. With 10 seconds left and polls 3 seconds apart, each
    // later gap counts as 1, so the time runs out at the eleventh poll.
    void countTimeUntil(Clock::time_point now) {
        timeLeft -= std::min<std::chrono::duration<double>>(now - lastPoll.value_or(now), LongestCountedGap);
        lastPoll = now;
        if (timeLeft.count() <= 0) finish(CURLE_OPERATION_TIMEDOUT);
    }

    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::chrono::duration<double> timeLeft;
    std::optional<Clock::time_point> lastPoll;
};

}  // namespace

class HttpTransport::Session {
public:
    Session() {
        // Global setup runs once per process, however many sessions there are, and its result is
        // kept for later ones.
        static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
        multi_.reset(curl_multi_init());
    }
    ~Session() {
        // libcurl wants easy handles out of the multi handle before either is cleaned up.
        for (const Job& job : jobs_) curl_multi_remove_handle(multi_.get(), job.easy.get());
    }

    bool isBusy() const { return !jobs_.empty(); }

    const Job& add(const HttpRequest& request) {
        Job& job = jobs_.emplace_back(request);
        // A job that cannot start is done at once, but stays in the list until the next advance
        // removes it.
        if (curl_multi_add_handle(multi_.get(), job.easy.get()) != CURLM_OK) job.finish(CURLE_FAILED_INIT);
        return job;
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count))
            for (Job& job : jobs_)
                if (job.easy.get() == message->easy_handle) job.finish(message->data.result);

        // Runs after the results are collected, so a transfer that has just completed cannot time
        // out. The handle leaves the multi handle before remove_if destroys its Job.
        jobs_.remove_if([this, now = Clock::now()](Job& job) {
            if (!job.transfer->isDone) job.countTimeUntil(now);
            if (job.transfer->isDone) curl_multi_remove_handle(multi_.get(), job.easy.get());
            return job.transfer->isDone;
        });
    }

    // Waits 50 milliseconds at most, so that time-outs are still noticed when no data arrives.
    void waitForActivity() { curl_multi_poll(multi_.get(), nullptr, 0, 50, nullptr); }

private:
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::list<Job> jobs_;
};

HttpTransport::HttpTransport() = default;
// Defined here because unique_ptr needs the complete Session to delete it.
HttpTransport::~HttpTransport() = default;

std::shared_ptr<const HttpTransfer> HttpTransport::send(const HttpRequest& request) {
    if (!session_) session_ = std::make_unique<Session>();
    return session_->add(request).transfer;
}

void HttpTransport::poll() {
    if (isBusy()) session_->advance();
}

void HttpTransport::waitForAll() {
    for (poll(); isBusy(); poll()) session_->waitForActivity();
}

bool HttpTransport::isBusy() const {
    return session_ && session_->isBusy();
}

std::string formEncode(std::string_view text) {
    // A length of 0 would tell libcurl to measure the text itself, and a view need not end in a
    // null byte.
    if (text.empty()) return {};
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!escaped) throw std::length_error("a form field is too long to be sent");
    // A plus sign in the text is already "%2B" by now, so each new "+" stands for a space: "a b+c"
    // gives "a+b%2Bc".
    return replaceAll(escaped.get(), "%20", "+");
}

std::string formEncode(const FormData& form) {
    std::string text;
    for (const auto& [name, value] : form)
        text += (text.empty() ? "" : "&") + formEncode(name) + '=' + formEncode(value);
    return text;
}

}  // namespace wren
