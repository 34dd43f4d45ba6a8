// Collects the log for as long as it lives. An error line that the test has not taken fails the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log_sink.h"

namespace wren {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    // Every line so far, errors included.
    const std::vector<std::string>& lines() const { return lines_; }
    // How many of them hold the text.
    int count(std::string_view text) const;
    // The error lines since the last call.
    std::vector<std::string> takeErrors();
    // Takes just the error lines that are exactly this text, if there are any.
    void dropErrors(const std::string& line) { std::erase(errors_, line); }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    LogSink::Writer previous_;
};

}  // namespace wren
