// Where every log line ends up: standard error, unless a test redirects it. For the main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wren {

enum class LogLevel { Info, Error };

class LogSink {
public:
    using Writer = std::function<void(LogLevel, const std::string&)>;
    static constexpr const char* Mask = "***";

    static void info(std::string_view line) { write(LogLevel::Info, line); }
    // An ordinary line that starts with the local date and time, and " -- ".
    static void stamped(double time, std::string_view line);
    static void error(std::string_view line) { write(LogLevel::Error, line); }

    // From now on, this text is masked wherever it turns up in a line, also as a URL or JSON would write it.
    static void hideSecret(std::string_view secret);
    // Takes the place of standard error, and returns the writer that it replaces. An empty writer restores the default.
    static Writer redirect(Writer writer);
    // Sees each line after it has been written, except those that it writes itself. An empty listener ends that.
    static void listen(Writer listener);

private:
    static void write(LogLevel level, std::string_view line);
};

}  // namespace wren
