// The driver as a program: commands on standard input, replies on standard output.
#include <iostream>

#include "driver/commands.h"
#include "platform/strings.h"

int main(int argc, char** argv) {
    using namespace wren;
    return runProgram(Program::Driver, argc, argv, [](const Options& options) {
        Driver driver(options);
        bool anyFailed = false;
        for (std::string line; !driver.hasQuit() && std::getline(std::cin, line);) {
            if (trim(line).empty()) continue;
            const Json reply = runCommand(driver, line);
            anyFailed |= !reply["ok"].asBool();
            std::cout << reply << std::endl;
        }
        driver.quit();
        return anyFailed ? 1 : 0;
    });
}
