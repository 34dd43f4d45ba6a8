/*
 * Diverts the log into two lists: every line, and the errors still unaccounted for. Taking errors
 * empties just the second, and the destructor turns what remains there into test failures.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace wren {

LogCapture::LogCapture() {
    previous_ = LogSink::redirect([this](LogLevel level, const std::string& line) {
        lines_.push_back(line);
        if (level == LogLevel::Error) errors_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // The writer holds this object's address, so the former one must return before the lists die.
    LogSink::redirect(previous_);
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error line: " << error;
}

int LogCapture::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines_, holdsText));
}

std::vector<std::string> LogCapture::takeErrors() {
    return std::exchange(errors_, {});
}

}  // namespace wren
