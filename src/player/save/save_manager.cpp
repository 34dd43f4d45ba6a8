/*
 * Stores each text as one JSON string behind a UTF-8 byte order mark and unwraps it on loading.
 */
#include "player/save/save_manager.h"

#include "platform/json.h"
#include "platform/machine.h"
#include "player/save/damaged_save.h"

namespace wren {

std::optional<std::string> SaveManager::LoadData(std::string_view key) {
    const std::optional<std::string> file = engine().machine().saves().read(key);
    if (!file) return std::nullopt;
    // The parser passes over the byte order mark.
    const std::optional<Json> stored = Json::tryParse(*file);
    // Text that fails to parse and JSON of another kind both count as damage; only a key without a
    // file gives nullopt.
    if (!stored || !stored->is(Json::Kind::String)) throw DamagedSave("the file is not one JSON string");
    return stored->asString();
}

void SaveManager::SaveData(std::string_view key, std::string data) {
    constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
    engine().machine().saves().write(key, ByteOrderMark + Json(std::move(data)).dump());
}

}  // namespace wren
