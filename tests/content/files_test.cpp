/*
 * Holds the shipped table files against the generator's output and against the kinds of number
 * that their reader needs. The first test compares whole texts; the others parse each file and
 * look at the kind of the Json value, because a wrong kind would load without any complaint. The
 * amounts are found by a walk through every row, helped by a short list of columns whose names the
 * walk does not know.
 */
#include <fmt/core.h>

#include "platform/json.h"
#include "shipped_tables.h"
#include "tables/tables.h"

namespace wren {
namespace {

std::string tableText(const std::string& fileName) {
    return readFile(Machine::shippedAssetFolder() + "/Config/" + fileName).value();
}

// A changed space fails as much as a changed value. Comparing inside EXPECT_TRUE keeps two whole
// files out of the failure's output.
TEST(TableFiles, AreWhatTheGeneratorWrites) {
    for (const GeneratedTable& table : generateTables())
        EXPECT_TRUE(tableText(table.fileName()) == table.text())
            << table.fileName() << " is out of date: run sable-wren-tables assets/Config";
}

// The reader of these columns takes an integer for "no value", without a word.
TEST(TableFiles, HaveNoWholeNumberInAFloatingPointColumn) {
    // The lists are kept by hand, so a new column of this sort is checked once it is added here.
    // Written as 100 a value fails, as 100.0 it passes.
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

// A Double is refused even if its value is whole. A String passes by its kind alone; its text is
// not looked at.
bool isWholeAmount(const Json& value) {
    return value.is(Json::Kind::Int) || value.is(Json::Kind::Long) || value.is(Json::Kind::String);
}

// The place is that of the loader's complaints, such as "reward[0].count".
void expectWholeAmountsWithin(const Json& value, const std::string& place) {
    if (value.is(Json::Kind::Array))
        for (std::size_t i = 0; i < value.asArray().size(); ++i)
            expectWholeAmountsWithin(value.asArray()[i], fmt::format("{}[{}]", place, i));
    if (!value.is(Json::Kind::Object)) return;
    // For a row with {"reward": [{"count": 5}]} the place grows from "" to "reward", "reward[0]"
    // and "reward[0].count", so an amount is found at any depth.
    for (const auto& [name, member] : value.asObject()) {
        const std::string within = place.empty() ? name : place + "." + name;
        if (name == "count" || name == "param3") {
            EXPECT_TRUE(isWholeAmount(member)) << within;
        }
        expectWholeAmountsWithin(member, within);
    }
}

// A reward's count, a bonus's amount and the other big columns take a boolean, an array or an object for 0, and
// drop a fraction, also without a word.
TEST(TableFiles, WriteEveryAmountAsAWholeNumber) {
    for (const std::string& path : MasterTables::assetPaths()) {
        // Keeps what follows the first slash. Without a slash, find gives npos, and npos + 1 wraps
        // to 0, which keeps the whole path.
        const std::string file = path.substr(path.find('/') + 1) + ".json";
        const Json rows = Json::parse(tableText(file));
        for (std::size_t i = 0; i < rows.asArray().size(); ++i) {
            SCOPED_TRACE(fmt::format("{}, row {}", file, i + 1));
            expectWholeAmountsWithin(rows.asArray()[i], "");
        }
    }

    // These amounts are named neither "count" nor "param3", so the walk above passes them by.
    const std::pair<const char*, std::vector<const char*>> columns[] = {
        {"MstHeroConfig.json", {"unlock_coin", "attack_point", "advance_coin"}},
        {"MstAncientWeaponConfig.json", {"advance_coin"}},
        {"MstAnimalConfig.json", {"advance_coin"}}};
    for (const auto& [file, names] : columns) {
        const Json rows = Json::parse(tableText(file));
        for (const Json& row : rows.asArray())
            for (const char* name : names)
                EXPECT_TRUE(isWholeAmount(row[name])) << file << ", row " << row["id"] << ", " << name;
    }
}

}  // namespace
}  // namespace wren
