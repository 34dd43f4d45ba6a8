// What the game keeps in its data folder: saves and preferences.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wren {

// One file a key. Every failure is a std::system_error.
class SaveStore {
public:
    explicit SaveStore(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(std::string_view key) const;
    // A failed write leaves the old save whole.
    void write(std::string_view key, std::string_view content) const;
    // Moves a damaged save to a name that nothing will overwrite, and returns its new path.
    std::string setAside(std::string_view key) const;
    std::string pathOf(std::string_view key) const;

private:
    std::string folder_;
};

// Texts by name, in one plain file. Nothing here is worth stopping for, so failures are only logged.
class PreferenceStore {
public:
    explicit PreferenceStore(std::string file);

    std::optional<std::string> get(const std::string& name) const;
    void set(const std::string& name, const std::string& value);
    void remove(const std::string& name);

private:
    void flush() const;

    std::string file_;
    std::map<std::string, std::string> values_;
};

}  // namespace wren
