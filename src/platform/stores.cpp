/*
 * Saves go to one file per key, and their failures pass to the caller. Preferences are read once
 * into a map, which is written back whole after a change. Since PreferenceStore catches runtime
 * errors itself, the map goes on serving the game even when its file cannot be read or written.
 */
#include "platform/stores.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log_sink.h"

namespace wren {

std::optional<std::string> SaveStore::read(std::string_view key) const {
    return readFile(pathOf(key));
}

void SaveStore::write(std::string_view key, std::string_view content) const {
    writeFileAtomically(pathOf(key), content);
}

std::string SaveStore::setAside(std::string_view key) const {
    return moveToNewName(pathOf(key), pathOf(key) + ".damaged-");
}

std::string SaveStore::pathOf(std::string_view key) const {
    return fmt::format("{}/{}", folder_, key);
}

PreferenceStore::PreferenceStore(std::string file) : file_(std::move(file)) {
    try {
        // With nothing to read, the text is an empty object, so a first run starts without
        // preferences and logs no error.
        const Json stored = Json::parse(readFile(file_).value_or("{}"));
        for (const auto& [name, value] : stored.asObject()) values_[name] = value.asString();
    } catch (const std::runtime_error& error) {
        LogSink::error(fmt::format("{}: {}", file_, error.what()));
    }
}

std::optional<std::string> PreferenceStore::get(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::set(const std::string& name, const std::string& value) {
    values_[name] = value;
    flush();
}

void PreferenceStore::remove(const std::string& name) {
    // An unknown name changes nothing, so the file is not rewritten.
    if (values_.erase(name)) flush();
}

void PreferenceStore::flush() const {
    try {
        writeFileAtomically(file_, Json(Json::Object(values_.begin(), values_.end())).dump());
    } catch (const std::runtime_error& error) {
        LogSink::error(error.what());
    }
}

}  // namespace wren
