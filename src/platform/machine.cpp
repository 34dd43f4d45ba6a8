/*
 * Ties the game to its computer: the data folder with its lock, saves, preferences and device id,
 * and the replaceable devices such as clock and browser. Devices::real supplies the working set,
 * and a caller can pass others to the constructor. openUrl checks an address before the browser
 * function gets it.
 */
#include "platform/machine.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/log_sink.h"
#include "platform/strings.h"

namespace wren {
namespace {

// The address is one argument of the opener; no shell ever sees it.
bool startBrowser(const std::string& url) {
    // Copies, because posix_spawnp takes pointers to writable characters.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
    // Collects the child's exit status so that it does not linger as a zombie, without making the
    // game wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool isWebAddress(const std::string& url) {
    // The unsigned parameter matters: as signed char, UTF-8 bytes above 0x7F would be negative and
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

// A missing or blank file gets a new id of two zero-padded hexadecimal numbers. Other read errors
// throw, so they never replace an existing id.
std::string loadDeviceId(const std::string& file) {
    std::string id(trim(readFile(file).value_or("")));
    if (id.empty()) {
        id = fmt::format("{:016x}{:016x}", entropy(), entropy());
        writeFileAtomically(file, id);
    }
    return id;
}

}  // namespace

Devices Devices::real() {
    return {std::make_shared<SystemClock>(), makeSeededRandom(entropy()), std::make_shared<Keyring>(), startBrowser};
}

// lock_ creates the folder and must be built before the members that use it, as loadDeviceId may
// write there. The order of declaration in the class decides that, not this list.
Machine::Machine(const std::string& dataFolder, Devices devices)
    : dataFolder_(dataFolder),
      lock_(dataFolder),
      devices_(std::move(devices)),
      saves_(dataFolder),
      preferences_(dataFolder + "/preferences.json"),
      deviceId_(loadDeviceId(dataFolder + "/device_id")) {
    LogSink::hideSecret(deviceId_);
}

std::string Machine::appVersion() {
    return WREN_VERSION;
}

std::string Machine::defaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/sable-wren";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sable-wren";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

std::string Machine::shippedAssetFolder() {
    // Goes up from the program's own folder: /opt/game/bin/wren gives /opt/game/assets, whatever
    // the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

bool Machine::openUrl(const std::string& url) const {
    if (isWebAddress(url)) return devices_.browser(url);
    LogSink::error("not opened, because it is no http or https address: " + url);
    return false;
}

}  // namespace wren
