// The command line of the game and of the driver.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wren {

struct Options {
    // Empty for the default.
    std::string dataDir;
    // Each is laid over what is shipped, unless it is empty.
    std::string settingsFile;
    std::string assetsDir;
    // For the driver only.
    std::uint64_t seed = 1;
    std::optional<int> now;
};

enum class Program { Game, Driver };

// The whole of a main function: answers --help and --version, hands the options to `run` and returns its status.
// A bad option, or whatever `run` throws, becomes one line and a status that is not 0.
int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& run);

}  // namespace wren
