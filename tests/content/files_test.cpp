#include "platform/json.h"
#include "shipped_tables.h"
#include "tables/tables.h"

namespace wren {
namespace {

std::string tableText(const std::string& fileName) {
    return readFile(Machine::shippedAssetFolder() + "/Config/" + fileName).value();
}

TEST(TableFiles, AreWhatTheGeneratorWrites) {
    for (const GeneratedTable& table : generateTables())
        EXPECT_TRUE(tableText(table.fileName()) == table.text())
            << table.fileName() << " is out of date: run sable-wren-tables assets/Config";
}

// The reader of these columns takes an integer for "no value", without a word.
TEST(TableFiles, HaveNoWholeNumberInAFloatingPointColumn) {
    const std::pair<const char*, std::vector<const char*>> columns[] = {
        {"MstLevelConfig.json", {"need_exp"}},
        {"MstMapConfig.json",
         {"base_exp", "add_exp", "base_coin", "add_coin", "base_health_point", "health_point", "base_attack_point",
          "attack_point", "base_armor_point", "armor_point"}},
        {"MstRolePropertyConfig.json",
         {"attack_cost_coin", "attack_point", "health_cost_coin", "health_point", "attack_speed_cost_coin",
          "attack_speed", "critical_rate_cost_coin", "critical_rate", "critical_damage_cost_coin", "critical_damage",
          "double_skill_cost_coin", "double_skill", "three_skill_cost_coin", "three_skill"}}};
    for (const auto& [file, names] : columns) {
        const Json rows = Json::parse(tableText(file));
        for (const Json& row : rows.asArray())
            for (const char* name : names)
                EXPECT_TRUE(row[name].is(Json::Kind::Double)) << file << ", row " << row["id"] << ", " << name;
    }
}

}  // namespace
}  // namespace wren
