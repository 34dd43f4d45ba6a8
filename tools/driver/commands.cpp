/*
 * Turns a line of text into a call on the driver, the engine or a manager, and the outcome into a
 * JSON reply. runCommand splits off the name, finds it in the Commands table, checks the arguments
 * against the table and runs the handler. Handlers return just the members of their own; they
 * report failure by throwing std::runtime_error, which runCommand turns into the error reply.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include "driver/widget_tree.h"
#include "engine/screenshot.h"
#include "platform/strings.h"
#include "player/data_manager.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

// The members that a reply has beside "ok".
using Members = Json::Object;

struct Command {
    std::string_view name;
    // As --help shows them; empty for none.
    std::string_view arguments;
    // A plain function pointer, so lambdas in the table cannot capture anything.
    Members (*run)(Driver&, const std::string& arguments);
};

// Between `fewest` and two numbers, none of them negative.
std::vector<double> readNumbers(const std::string& arguments, size_t fewest) {
    std::vector<double> numbers;
    for (const std::string_view word : words(arguments)) {
        // A word that does not parse becomes -1 and fails the range check below with the same
        // message.
        numbers.push_back(parseNumber<double>(word).value_or(-1));
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(numbers.back() >= 0 && numbers.back() < 1e9))
            throw std::runtime_error(fmt::format("\"{}\" is no number in range", word));
    }
    if (numbers.size() < fewest || numbers.size() > 2) throw std::runtime_error("wrong number of arguments");
    return numbers;
}

// Takes any range whose elements convert to Json.
Json toArray(const auto& texts) {
    return Json::Array(texts.begin(), texts.end());
}

// Makes a handler from a member function that takes the text as it is. With the member as a
// template argument, the result is still a plain function that fits Command::run.
template <void (Driver::*Action)(const std::string&)>
Members act(Driver& driver, const std::string& arguments) {
    (driver.*Action)(arguments);
    return {};
}

Members wait(Driver& driver, const std::string& arguments) {
    const std::vector<double> numbers = readNumbers(arguments, 1);
    const double framesPerSecond = numbers.size() > 1 ? numbers[1] : 60;
    // Zero passes readNumbers, but Driver::wait divides by this number.
    if (framesPerSecond == 0) throw std::runtime_error("FPS must be above 0");
    driver.wait(numbers[0], framesPerSecond);
    return {};
}

Members tap(Driver& driver, const std::string& arguments) {
    const std::vector<double> point = readNumbers(arguments, 2);
    // The middle of the pixel: the top edge itself lies outside the screen.
    const auto middle = [](double coordinate) { return static_cast<float>(std::floor(coordinate) + 0.5); };
    // Fractions are dropped first, so 20.7 becomes 20.5.
    driver.tap({middle(point[0]), middle(point[1])});
    return {};
}

// The file is the whole rest of the line, so its name may contain spaces.
Members shot(Driver&, const std::string& file) {
    saveScreenshot(engine().scene(), file);
    return {};
}

Members stats(Driver&, const std::string&) {
    return {{"frames", engine().frames()},
            {"nodes", static_cast<std::int64_t>(engine().scene().liveNodes())},
            {"missing_assets", toArray(engine().assets().missing())}};
}

Members quit(Driver& driver, const std::string&) {
    driver.quit();
    return {};
}

// The second column is more than help text: runCommand demands arguments where it is filled and
// refuses them where it is empty.
const Command Commands[] = {
    {"wait", "SECONDS [FPS]", wait},
    {"click", "PATH", act<&Driver::click>},
    {"tap", "X Y", tap},
    {"type", "TEXT", act<&Driver::type>},
    {"open", "KEY", act<&Driver::open>},
    {"close", "KEY", act<&Driver::close>},
    {"views", "",
     [](Driver&, auto&) {
         return Members{{"views", toArray(UIManager::Instance().openKeys())}};
     }},
    {"tree", "PATH",
     [](Driver&, auto& path) {
         return Members{{"nodes", describeTree(path)}};
     }},
    {"toasts", "",
     [](Driver& driver, auto&) {
         // Taking empties the list, so each notice appears in one reply only.
         return Members{{"toasts", toArray(driver.takeToasts())}};
     }},
    {"player", "",
     [](Driver&, auto&) {
         return Members{{"player", player().saveToData()}};
     }},
    {"shot", "FILE", shot},
    {"stats", "", stats},
    {"quit", "", quit},
};

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    line = trim(line);
    // Without a blank the search gives npos; the name is then the whole line and the arguments are
    // empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const std::string arguments(trim(line.substr(name.size())));
    // Only std::runtime_error and its descendants become replies; other exceptions leave the
    // function. What a command did before it failed stays done.
    try {
        const Command* command = std::ranges::find(Commands, name, &Command::name);
        if (command == std::end(Commands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        // Catches both mistakes at once: "click" without a path and "quit now" with a word too
        // many.
        if (command->arguments.empty() != arguments.empty())
            throw std::runtime_error(fmt::format("usage: {} {}", name, command->arguments));

        Members reply = command->run(driver, arguments);
        reply.insert(reply.begin(), {"ok", true});
        return reply;
    } catch (const std::runtime_error& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace wren
