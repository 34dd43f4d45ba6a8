// What the tests of the shipped tables share.
#pragma once

#include <gmock/gmock.h>

#include <numeric>

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "support/test_engine.h"

namespace wren {

struct ShippedTables : testing::Test, TestEngine {
    ShippedTables() { MasterManager::Instance().Init(); }

    const MasterManager& tables = master();
};

inline std::vector<int> range(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<int> idsOf(const auto& table) {
    std::vector<int> ids;
    for (const auto& [id, row] : table) ids.push_back(id);
    return ids;
}

// Everything that the list may pay, with the alternatives in place of their group.
inline DropList outcomes(const DropList& rewards) {
    DropList all;
    for (const DropConfigElement& element : rewards) {
        if (element.type != 0) all.push_back(element);
        all.insert(all.end(), element.groupArray.begin(), element.groupArray.end());
    }
    return all;
}

}  // namespace wren
