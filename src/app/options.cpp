/*
 * Turns the command line into Options and wraps the whole run of a program. The arguments are
 * first searched for --help and --version, then parsed from left to right, and the result goes to
 * the caller's function. Parsing and running share one try block, so a bad option and a failure
 * inside the game both end as one logged error and status 1.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>
#include <vector>

#include "platform/log_sink.h"
#include "platform/machine.h"
#include "platform/strings.h"

namespace wren {
namespace {

constexpr const char* CommonHelp =
    R"(  --data-dir DIR   where the save and the preferences live (default: $XDG_DATA_HOME/sable-wren)
  --settings FILE  a JSON object laid over the shipped settings
  --assets DIR     a folder laid over the shipped assets
  --help, --version
)";

// Printed straight after CommonHelp, so its first lines continue that list of options.
constexpr const char* DriverHelp = R"(  --seed N         the seed of the random generator (default: 1)
  --now SECONDS    the device clock at the start (default: the real one)

It reads one command a line and answers each with one line of JSON:
  wait SECONDS [FPS] | click PATH | tap X Y | type TEXT | open KEY | close KEY
  views | tree PATH | toasts | player | shot FILE | stats | quit
)";

template <class T>
T wholeNumber(const std::string& option, const std::string& value) {
    const auto number = parseNumber<T>(value);
    // A minus sign is refused even where the type could hold the number: --now -5 is an error.
    if (!number || value.starts_with('-'))
        throw std::runtime_error(fmt::format("{} needs a whole number in range, not \"{}\"", option, value));
    return *number;
}

Options parseOptions(Program program, const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // From here on `next` points at the option's value, which the lambda below consumes only
        // if a branch calls it.
        const std::string& option = *next++;
        const auto value = [&] {
            // An empty text counts as missing. Anything else is taken as the value, even if it
            // looks like an option: after --data-dir, the word --seed becomes the folder.
            if (next == arguments.end() || next->empty()) throw std::runtime_error(option + " needs a value");
            return *next++;
        };
        // An option given twice keeps its last value. The driver's own options fall through to the
        // error when the program is the game.
        if (option == "--data-dir")
            options.dataDir = value();
        else if (option == "--settings")
            options.settingsFile = value();
        else if (option == "--assets")
            options.assetsDir = value();
        else if (option == "--seed" && program == Program::Driver)
            options.seed = wholeNumber<std::uint64_t>(option, value());
        else if (option == "--now" && program == Program::Driver)
            options.now = wholeNumber<int>(option, value());
        else
            throw std::runtime_error("unknown option " + option + " (try --help)");
    }
    return options;
}

}  // namespace

int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run) {
    const bool isDriver = program == Program::Driver;
    const char* name = isDriver ? "sable-wren-driver" : "sable-wren";
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // This search comes before the parsing, so --help answers with status 0 even beside an unknown
    // option. If both are given, the first one wins.
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            fmt::print("Usage: {} [options]\n\n{}{}", name, CommonHelp, isDriver ? DriverHelp : "");
        else if (argument == "--version")
            fmt::print("{} {}\n", name, Machine::appVersion());
        else
            continue;
        return 0;
    }

    // A closed pipe or a file size limit is then a failed write, which the game survives.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return run(parseOptions(program, arguments));
    } catch (const std::exception& error) {
        LogSink::error(error.what());
        return 1;
    }
}

}  // namespace wren
