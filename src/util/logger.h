// The game's diagnostic output. None of it is shown to the player.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace wren {

// With arguments, the text is a pattern such as "level {0}". Without, it is written as it stands.
class Logger {
public:
    // The local date and time, " -- " and the text.
    static void Log(std::string_view text, const auto&... arguments) { write(false, compose(text, arguments...)); }
    static void LogError(std::string_view text, const auto&... arguments) { write(true, compose(text, arguments...)); }

    // For other threads, once the main thread has made the LoggerHelper.
    static void LogToMainThread(std::string_view text, const auto&... arguments) {
        handOver(false, compose(text, arguments...));
    }
    static void LogErrorToMainThread(std::string_view text, const auto&... arguments) {
        handOver(true, compose(text, arguments...));
    }

    // Every fifth call posts the waiting errors, if there are any and the last report has arrived.
    static void CheckReportError();

private:
    static std::string compose(std::string_view text, const auto&... arguments) {
        if constexpr (sizeof...(arguments) == 0)
            return std::string(text);
        else
            return fmt::vformat(text, fmt::make_format_args(arguments...));
    }
    static void write(bool isError, const std::string& text);
    static void handOver(bool isError, std::string text);
};

}  // namespace wren
