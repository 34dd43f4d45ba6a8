#include "platform/log_sink.h"

#include <cstdio>
#include <set>
#include <utility>

#include "platform/device_clock.h"
#include "platform/strings.h"

namespace wren {
namespace {

struct State {
    std::set<std::string> secrets;
    LogSink::Writer writer;
    LogSink::Writer listener;
    bool isListenerRunning = false;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void LogSink::stamped(double time, std::string_view line) {
    const std::tm calendar = localCalendar(static_cast<std::int64_t>(time));
    char stamp[48];
    const size_t length = std::strftime(stamp, sizeof stamp, "%F %T -- ", &calendar);
    info(std::string(stamp, length).append(line));
}

void LogSink::hideSecret(std::string_view secret) {
    state().secrets.emplace(secret);
}

LogSink::Writer LogSink::redirect(Writer writer) {
    return std::exchange(state().writer, std::move(writer));
}

void LogSink::listen(Writer listener) {
    state().listener = std::move(listener);
}

void LogSink::write(LogLevel level, std::string_view line) {
    State& sink = state();
    std::string text(line);
    for (const std::string& secret : sink.secrets) text = replaceAll(std::move(text), secret, "***");

    if (sink.writer)
        sink.writer(level, text);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());

    if (sink.listener && !std::exchange(sink.isListenerRunning, true)) {
        sink.listener(level, text);
        sink.isListenerRunning = false;
    }
}

}  // namespace wren
