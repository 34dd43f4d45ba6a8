/*
 * Gives the error report its way to the network: the function that Init installs starts one
 * postReport task for each report.
 */
#include "net/url_setting.h"

#include "engine/tasks.h"
#include "platform/machine.h"
#include "util/error_report.h"

namespace wren {
namespace {

Task postReport(HttpRequest request, std::function<void()> onComplete) {
    if (!request.url.empty()) {
        const auto transfer = engine().machine().http().send(request);
        co_await Task::until(transfer->isDone);
    }
    // Runs without an address too, and after a transfer however it ended, so the reporter is not
    // left waiting.
    onComplete();
}

}  // namespace

void URLSetting::Init() {
    ErrorReport::Instance().m_webClient = [this](const std::string& text, std::function<void()> onComplete) {
        engine().tasks().start(bootNode(), postReport({REPORT_ERROR_URL, text}, std::move(onComplete)));
    };
}

}  // namespace wren
