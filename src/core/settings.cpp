/*
 * Builds the deployer's settings by laying JSON files over one another in the order given, so a
 * later file wins. A member is either the nested local_server object, which is merged, or a string
 * that is found in one table and written through a member pointer. An unknown name, a wrong kind
 * or a wrong length ends the load with an error that names the file.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/files.h"

namespace wren {
namespace {

struct TextSetting {
    const char* name;
    std::string Settings::*field;
    // In bytes; 0 for any.
    size_t length = 0;
};

// A string setting needs a row here, or apply refuses its name.
constexpr TextSetting TextSettings[] = {
    {"CenterUrl", &Settings::CenterUrl},
    {"GameUrlKey1", &Settings::GameUrlKey1, 32},
    {"SaveCipherIv", &Settings::SaveCipherIv, 16},
    {"GameEncryptoKey", &Settings::GameEncryptoKey},
    {"DeviceLoginPassword", &Settings::DeviceLoginPassword},
    {"tap_client_key", &Settings::tap_client_key},
    {"tap_game_id", &Settings::tap_game_id},
    {"tap_game_url", &Settings::tap_game_url},
};

// Objects merge at every depth, while any other kind, arrays included, is replaced whole.
// {"a":{"x":1,"y":2}} under {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
Json overlay(Json base, const Json& top) {
    if (!base.is(Json::Kind::Object) || !top.is(Json::Kind::Object)) return top;
    for (const auto& [name, value] : top.asObject()) {
        const Json* below = base.find(name);
        base.set(name, below ? overlay(*below, value) : value);
    }
    return base;
}

// The messages never quote a value, since it may be a key.
void apply(Settings& settings, const std::string& name, const Json& value) {
    if (name == "local_server") {
        if (!value.is(Json::Kind::Object)) throw JsonError("the setting local_server must be an object");
        settings.local_server = overlay(settings.local_server, value);
        return;
    }
    const auto* setting = std::ranges::find(TextSettings, name, &TextSetting::name);
    if (setting == std::end(TextSettings)) throw JsonError("there is no setting " + name);
    if (!value.is(Json::Kind::String)) throw JsonError(fmt::format("the setting {} must be a string", name));
    // The size counts bytes, so a character outside ASCII uses up more than one.
    if (setting->length != 0 && value.asString().size() != setting->length)
        throw JsonError(fmt::format("the setting {} must have {} characters", name, setting->length));
    settings.*setting->field = value.asString();
}

}  // namespace

Settings Settings::load(const std::vector<std::string>& files) {
    Settings settings;
    for (const std::string& file : files) {
        const auto text = readFile(file);
        if (!text) throw std::runtime_error("there is no settings file " + file);
        try {
            const Json members = Json::parse(*text);
            for (const auto& [name, value] : members.asObject()) apply(settings, name, value);
        } catch (const JsonError& error) {
            throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
        }
    }

    // Checked only after the last file, so an address that a later file replaces is never judged.
    std::string& url = settings.CenterUrl;
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("the setting CenterUrl must be empty, or an http or https address");
    if (!url.empty() && !url.ends_with('/')) url += '/';
    return settings;
}

}  // namespace wren
