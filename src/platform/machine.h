// Everything that the game asks of the machine it runs on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/credential_store.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/random_source.h"
#include "platform/stores.h"

namespace wren {

// The parts of a machine that the driver and the tests replace.
struct Devices {
    std::shared_ptr<DeviceClock> clock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<CredentialStore> credentials;
    std::function<bool(const std::string& url)> browser;

    static Devices real();
};

class Machine {
public:
    // Throws if the folder cannot be used, or if another game is using it.
    Machine(const std::string& dataFolder, Devices devices);

    // A whole number, as text.
    static std::string appVersion();
    static std::string defaultDataFolder();
    // The assets that were built with this program, wherever it is started from.
    static std::string shippedAssetFolder();

    const std::string& dataFolder() const { return dataFolder_; }
    // Random, made once and kept in the data folder. It identifies the player, so the log masks it.
    const std::string& deviceId() const { return deviceId_; }
    DeviceClock& clock() const { return *devices_.clock; }
    RandomSource& random() const { return *devices_.random; }
    CredentialStore& credentials() const { return *devices_.credentials; }
    SaveStore& saves() { return saves_; }
    PreferenceStore& preferences() { return preferences_; }
    HttpTransport& http() { return http_; }

    // Shows an http or https address in the browser, and refuses any other.
    bool openUrl(const std::string& url) const;

private:
    std::string dataFolder_;
    FolderLock lock_;
    Devices devices_;
    SaveStore saves_;
    PreferenceStore preferences_;
    HttpTransport http_;
    std::string deviceId_;
};

}  // namespace wren
