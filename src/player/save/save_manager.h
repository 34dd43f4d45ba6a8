// Keeps texts in the save store, each as a file that holds a byte order mark and one JSON string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace wren {

// A failure of the store is a std::system_error.
class SaveManager : public Singleton<SaveManager> {
public:
    // None if nothing is stored. Throws DamagedSave for a file of another form.
    static std::optional<std::string> LoadData(std::string_view key);
    static void SaveData(std::string_view key, std::string data);
    static void QuitGame() { engine().requestQuit(); }
};

}  // namespace wren
