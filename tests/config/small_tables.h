// A game whose tables are all empty, but for the rows that a test gives it.
#pragma once

#include <gmock/gmock.h>

#include "config/master_manager.h"
#include "platform/json.h"
#include "platform/strings.h"
#include "support/tables.h"

namespace wren {

struct SmallTables : testing::Test, TestEngine {
    SmallTables() { emptyAllTables(*this); }

    // The columns that the rows leave out are taken from the lists: as 0, and as "".
    void load(std::string_view table, std::string_view rows, std::string_view numbers = {},
              std::string_view texts = {}) {
        Json::Array filled = Json::parse(rows).asArray();
        for (Json& row : filled) {
            for (std::string_view name : words(numbers))
                if (!row.find(name)) row.set(name, 0);
            for (std::string_view name : words(texts))
                if (!row.find(name)) row.set(name, "");
        }
        replaceTable(*this, table, Json(filled).dump());
        MasterManager::Instance().Init();
    }

    void loadItems(std::string_view rows) {
        load("MstItemConfig", rows, "quality type sell_price max_stack_size bag_type param", "name desc path");
    }

    void loadTasks(std::string_view rows) {
        load("MstTaskConfig", rows, "task_type order_id finish_type", "name tips");
    }
};

}  // namespace wren
