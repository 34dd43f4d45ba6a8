// The maps, whose health sets the pace of the whole game, and the tower and the equipment stages.
#include <algorithm>
#include <cmath>

#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

constexpr int LevelsAMap = 100;
constexpr const char* MapNames[] = {"青石山道", "翠竹幽林", "桃花古渡", "落霞荒村", "黑风山寨", "迷雾沼泽", "百兽深谷",
                                    "断剑古冢", "流沙大漠", "赤焰火山", "寒鸦雪岭", "沉月寒潭", "万毒苗疆", "青丘狐岭",
                                    "东海龙渊", "蓬莱仙岛", "雷泽大荒", "幽冥鬼域", "忘川彼岸", "修罗血海", "不周残山",
                                    "昆仑玉墟", "瑶池仙境", "南天云关", "银汉星河", "广寒月宫", "扶桑汤谷", "北冥天池",
                                    "九幽魔渊", "须弥神山", "离恨天阙", "归墟海眼", "诸神战场", "光阴长河", "轮回古道",
                                    "太虚幻境", "无极星海", "鸿蒙紫界", "混沌初源", "玄羽故乡", "大道之门", "天道尽头"};

// The monster's health at some levels; between them it grows by a constant factor a map.
struct Milestone {
    int level;
    double health;
};
constexpr Milestone Milestones[] = {
    {1, 60},
    {100, 1.6e5},
    {200, 1e8},
    {300, 1.5e11},
    {400, 3e12},
    {700, 2e14},
    {1100, 8e15},
    {2000, 2e17},
    {4100, 1e20},
    // Out of reach even with everything at its cap, because there is no level to go to after the last.
    {4200, 1e45}};

double healthAt(int level) {
    const Milestone* to = std::find_if(std::begin(Milestones) + 1, std::end(Milestones),
                                       [&](const Milestone& one) { return one.level >= level; });
    const Milestone* from = to - 1;
    const double share = static_cast<double>(level - from->level) / (to->level - from->level);
    return tidy(from->health * std::pow(to->health / from->health, share));
}

Json::Object fightingManner() {
    return {{"attack_interval", 1000}, {"attack_speed", 0},       {"vampire_point", 0}, {"dodge_point", 0},
            {"critical_rate", 500},    {"critical_damage", 5000}, {"heal_rate", 0}};
}

Json::Object guardian(int strength) {
    return Json::Object{
               {"health_point", 2000 * strength}, {"attack_point", 50 * strength}, {"armor_point", 10 * strength}} +
           fightingManner();
}

// Within a map the rules make health a straight line. It starts where the map before ended, or at the very first
// monster, which is so weak that the first map's line passes below zero at level 0.
Json::Object map(int id) {
    const int before = (id - 1) * LevelsAMap;
    const int start = std::max(before, 1);
    const double rise = (healthAt(before + LevelsAMap) - healthAt(start)) / (before + LevelsAMap - start);
    // Rounded down, so that no map ends above the start of the next.
    const double step = tidy(rise * 0.99);
    const double base = healthAt(start) - step * (start - before);
    return Json::Object{{"map_name", MapNames[id - 1]},
                        {"total_level", before},
                        {"level_range", LevelsAMap},
                        {"base_health_point", base},
                        {"health_point", step},
                        {"base_coin", 10.0 * id},
                        {"add_coin", 1.0 * id},
                        {"base_exp", 0.0},
                        {"add_exp", 0.0},
                        {"base_skill_item", 0},
                        {"add_skill_item", 0},
                        {"reward_desc", "每次攻击都能获得金币"},
                        {"base_attack_point", 10.0 * id},
                        {"attack_point", 1.0 * id},
                        {"base_armor_point", 0.0},
                        {"armor_point", 0.0},
                        {"boss_health_rate", 50000},
                        {"boss_attack_rate", 20000},
                        {"random_reward_array", Json::Array{}}} +
           fightingManner();
}

Json::Object towerFloor(int floor) {
    const Json reward =
        Json::object({{"type", GainItemType::item}, {"model_id", ItemConfigId::tower_coin}, {"count", 10 + floor}});
    return Json::Object{{"fire_coin", 1 + floor / 5}, {"reward_array", Json::Array{reward}}} + guardian(floor * floor);
}

Json::Object equipStage(int stage) {
    return Json::Object{{"need_max_map_id", 2 * stage}} + guardian(stage * stage * stage * 10);
}

}  // namespace

void addMapTables(GeneratedTables& tables) {
    tables.push_back({"Map", steps(1, std::size(MapNames), map)});
    tables.push_back({"Tower", steps(1, 150, towerFloor)});
    tables.push_back({"EquipLevel", steps(1, EquipStages, equipStage)});
}

}  // namespace wren
