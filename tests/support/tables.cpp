/*
 * Writes JSON texts into the engine's asset overlay under the paths of the shipped tables, so that
 * \"MstHeroConfig\" becomes Config/MstHeroConfig.json.
 */
#include "support/tables.h"

#include <fmt/core.h>

#include "config/master_tables.h"

namespace wren {

void replaceTable(TestEngine& game, std::string_view table, std::string_view json) {
    game.assetOverlay.write(fmt::format("Config/{}.json", table), json);
}

void emptyAllTables(TestEngine& game) {
    for (const std::string& path : MasterTables::assetPaths()) game.assetOverlay.write(path + ".json", "[]");
}

}  // namespace wren
