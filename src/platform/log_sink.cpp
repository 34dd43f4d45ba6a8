/*
 * Masks the known secrets in each log line, then passes it to the writer or standard error, and
 * after that to the listener. Secrets, writer and listener live in one State for the whole
 * process, without any locking. A secret is masked only in lines written after hideSecret was told
 * of it.
 */
#include "platform/log_sink.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <utility>

#include "platform/device_clock.h"
#include "platform/http.h"
#include "platform/strings.h"

namespace wren {
namespace {

struct State {
    std::set<std::string> secrets;
    LogSink::Writer writer;
    LogSink::Writer listener;
    bool isListenerRunning = false;
};

// Made on first use, so that logging also works while other static objects are being built.
State& state() {
    static State instance;
    return instance;
}

// A short secret counts only as a whole word. Masking it inside others would garble the log and give it away.
std::string mask(std::string_view line, std::string_view secret) {
    const auto isInWord = [line](size_t at) {
        // For a match at the start, at - 1 wraps round to the largest size_t, which this bound
        // rejects.
        return at < line.size() && std::isalnum(static_cast<unsigned char>(line[at]));
    };
    std::string masked;
    size_t from = 0;
    for (size_t at = 0; (at = line.find(secret, from)) != line.npos; from = at + secret.size()) {
        // The secret "cat" stays visible in "concatenate" but is masked in "key=cat". From 8 bytes
        // on, every match is masked.
        const bool isChance = secret.size() < 8 && (isInWord(at - 1) || isInWord(at + secret.size()));
        masked.append(line.substr(from, at - from)).append(isChance ? secret : LogSink::Mask);
    }
    return masked.append(line.substr(from));
}

}  // namespace

void LogSink::stamped(double time, std::string_view line) {
    const std::tm calendar = localCalendar(static_cast<std::int64_t>(time));
    char stamp[48];
    const size_t length = std::strftime(stamp, sizeof stamp, "%F %T -- ", &calendar);
    info(std::string(stamp, length).append(line));
}

void LogSink::hideSecret(std::string_view secret) {
    // An empty secret would match everywhere and keep the loop in mask from ever moving on.
    if (secret.empty()) return;
    const std::string plain(secret);
    // "a/b" is also hidden as "a%2Fb" and "a\/b". The set drops forms that are equal.
    state().secrets.insert({plain, formEncode(plain), replaceAll(plain, "/", "\\/")});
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
    for (const std::string& secret : sink.secrets) text = mask(text, secret);

    if (sink.writer)
        sink.writer(level, text);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());

    // The flag stops endless recursion: a line logged by the listener is written but not passed
    // back to it.
    if (sink.listener && !std::exchange(sink.isListenerRunning, true)) {
        sink.listener(level, text);
        sink.isListenerRunning = false;
    }
}

}  // namespace wren
