// Lets a test run on small tables of its own. They take effect at the next MasterManager::Init.
#pragma once

#include <string_view>

#include "support/test_engine.h"

namespace wren {

// Replaces one shipped table, such as "MstHeroConfig", by a JSON text.
void replaceTable(TestEngine& game, std::string_view table, std::string_view json);
// Replaces every table by one without rows.
void emptyAllTables(TestEngine& game);

}  // namespace wren
