// The player's own growth: realm, role star, sword spirit, training and skills. None of it raises the heroes' attack,
// so it is cheap, and no line that a screen shows of it speaks of attack or income.
#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

// Realm ids start at 0, so the table holds 3000 rows and its last id is 2999.
constexpr int TopRealmLevel = 3000;
constexpr int TopSwordLevel = 800;
constexpr int TopStep = 80;
constexpr int TopTrainingLevel = 50;

// Health and armour take turns, as percentages.
Json defence(int step) {
    // Odd steps give health and even ones armour: step 1 puts 120 on health, step 2 puts 140 on
    // armour.
    return Json::object({{"param1", 2},
                         {"param2", step % 2 ? BattleProperty::health_point : BattleProperty::armor_point},
                         {"param3", 100 + 20 * step}});
}

Json::Object realmLevel(int level) {
    return {{"need_exp", 100.0 + 5 * level}, {"health_point", 0}, {"attack_point", 0}, {"armor_point", 0}};
}

Json::Object step(int id) {
    // The literal 5000.0 keeps the product in floating point: at step 80 it reaches 2,560,000,000,
    // more than a 32-bit int holds.
    return {{"cost_coin", tidyInteger(5000.0 * id * id * id)}, {"cost_item_count", 2 + id}, {"property", defence(id)}};
}

Json::Object roleStar(int id) {
    // The square term is multiplied before the integer division, which drops the fraction: star 3
    // needs 15 + 18 / 5 = 18. Star 80 needs 400 + 2560 = 2960, still within the ids of the realm
    // table.
    return Json::Object{{"need_level", 5 * id + id * id * 2 / 5}} + step(id);
}

Json::Object swordAdvance(int id) {
    // Multiplying first keeps the division exact: step 1 needs sword level 10, and step 80 needs
    // 800, the top one.
    return Json::Object{{"need_sword_level", id * TopSwordLevel / TopStep}} + step(id);
}

Json::Object swordLevel(int level) {
    // Integer division makes the counts grow in jumps: sword_attack_count stays 0 up to level 99
    // and is 8 at level 800, where sword_count is 4.
    return {{"cost_coin", tidyInteger(500.0 * level * level)},
            {"cost_item_id", ItemConfigId::upgrade_equip},
            {"cost_item_count", 5 + level / 8},
            {"health_point", 100 * level},
            {"attack_point", 0},
            {"armor_point", 10 * level},
            {"sword_speed", level},
            {"sword_attack_rate", 0},
            {"sword_attack_count", level / 100},
            {"sword_count", level / 200}};
}

// A price and a value of zero mark the end of a kind.
Json::Object training(int level) {
    struct Kind {
        const char* cost_column;
        const char* value_column;
        double value_a_level;
        int top_level;
    };
    // A top_level must not exceed TopTrainingLevel, where the rows end. A kind that reaches it
    // gets no closing zero row.
    constexpr Kind Kinds[] = {{"attack_cost_coin", "attack_point", 10, TopTrainingLevel},
                              {"health_cost_coin", "health_point", 100, TopTrainingLevel},
                              {"attack_speed_cost_coin", "attack_speed", 50, 40},
                              {"critical_rate_cost_coin", "critical_rate", 50, 40},
                              {"critical_damage_cost_coin", "critical_damage", 200, TopTrainingLevel},
                              {"double_skill_cost_coin", "double_skill", 50, 30},
                              {"three_skill_cost_coin", "three_skill", 25, 20}};
    Json::Object row;
    for (const Kind& kind : Kinds) {
        // Past its top a kind still fills both columns, so the rows keep the same shape. Attack
        // speed gives 50 * 40 = 2000 at level 40, then 0 from level 41.
        const double reached = level <= kind.top_level ? level : 0;
        row.emplace_back(kind.cost_column, tidy(1000 * reached * reached));
        row.emplace_back(kind.value_column, kind.value_a_level * reached);
    }
    return row;
}

Json::Object skillLevel(int level) {
    // These costs skip tidy and stay exact: level 49 costs 2,401,000.
    return {{"cost_coin", 1000 * level * level},
            {"cost_item", 5 * level},
            {"health_point", 50 * level},
            {"attack_point", 5 * level},
            {"armor_point", 2 * level}};
}

Json::Object skillStar(int star) {
    return {{"cost_item_count", 10 * star},
            {"attack_rate", 500 * star},
            {"attack_speed", 100 * star},
            {"attack_count", star / 5}};
}

}  // namespace

void addRoleTables(GeneratedTables& tables) {
    // The upper bound is inclusive, hence the - 1 for ids that start at 0.
    tables.push_back({"Level", steps(0, TopRealmLevel - 1, realmLevel)});
    tables.push_back({"RoleStar", steps(1, TopStep, roleStar)});
    // The record SwordStar holds the 800 sword levels; the 80 steps are in SwordAdvance.
    tables.push_back({"SwordStar", steps(1, TopSwordLevel, swordLevel)});
    tables.push_back({"SwordAdvance", steps(1, TopStep, swordAdvance)});
    tables.push_back({"RoleProperty", steps(1, TopTrainingLevel, training)});
    tables.push_back({"SkillUpgrade", steps(1, 50, skillLevel)});
    tables.push_back({"SkillStar", steps(1, 10, skillStar)});
}

}  // namespace wren
