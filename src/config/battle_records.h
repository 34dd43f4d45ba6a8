// The rows of the tables of fights: maps, challenges, tower floors, equipment stages and kill records.
// Rates are in ten-thousandths.
#pragma once

#include "config/column.h"

namespace wren {

// How the monster of a stage fights.
struct MonsterTraits : TableRow {
    int attack_interval = column("attack_interval").asInt();
    int attack_speed = column("attack_speed").asInt();
    int vampire_point = column("vampire_point").asInt();
    int dodge_point = column("dodge_point").asInt();
    int critical_rate = column("critical_rate").asInt();
    int critical_damage = column("critical_damage").asInt();
    int heal_rate = column("heal_rate").asInt();
};

// A monster whose strength is fixed, where a map's grows with the level.
struct MonsterStats : MonsterTraits {
    int health_point = column("health_point").asInt();
    int attack_point = column("attack_point").asInt();
    int armor_point = column("armor_point").asInt();
};

// Each curve is a base and a step for every level of the map.
struct MstMap : MonsterTraits {
    int id = column("id").asInt();
    std::string map_name = column("map_name").asText();
    int total_level = column("total_level").asInt();  // The levels of all earlier maps.
    int level_range = column("level_range").asInt();
    BigInt base_exp = column("base_exp").asFloatBig();
    BigInt add_exp = column("add_exp").asFloatBig();
    BigInt base_coin = column("base_coin").asFloatBig();
    BigInt add_coin = column("add_coin").asFloatBig();
    int base_skill_item = column("base_skill_item").asInt();
    int add_skill_item = column("add_skill_item").asInt();
    std::string reward_desc = column("reward_desc").asText();
    BigInt base_health_point = column("base_health_point").asFloatBig();
    BigInt health_point = column("health_point").asFloatBig();
    BigInt base_attack_point = column("base_attack_point").asFloatBig();
    BigInt attack_point = column("attack_point").asFloatBig();
    BigInt base_armor_point = column("base_armor_point").asFloatBig();
    BigInt armor_point = column("armor_point").asFloatBig();
    int boss_health_rate = column("boss_health_rate").asInt();
    int boss_attack_rate = column("boss_attack_rate").asInt();
    DropList rewardArray = column("random_reward_array").asGroup();
};

struct MstChallenge : MonsterStats {
    int id = column("id").asInt();
    int challenge_id = column("challenge_id").asInt();
    int level = column("level").asInt();  // The grade of difficulty.
    std::string name = column("name").asText();
    std::string path = column("path").asText();
    int need_map_level = column("need_map_level").asInt();
    int limit_count = column("limit_count").asInt();  // Attempts a day.
    std::string reward_desc = column("reward_desc").asText();
    int monster_id = column("monster_id").asInt();
    DropList rewardArray = join(column("random_reward_array").asGroup(), column("reward_array"));

private:
    static DropList join(DropList group, const Column& fixed);
};

struct MstTower : MonsterStats {
    int id = column("id").asInt();
    int fire_coin = column("fire_coin").asInt();
    DropList rewardArray = column("reward_array").asRewards();
};

struct MstEquipLevel : MonsterStats {
    int id = column("id").asInt();
    int need_max_map_id = column("need_max_map_id").asInt();
};

// A level of a hero's kill record, with its bonus for that hero and for all of them.
struct MstMonsterRecord : TableRow {
    int id = column("id").asInt();
    int need_count = column("need_count").asInt();
    int wear_rate = column("wear_rate").asInt();
    int normal_rate = column("normal_rate").asInt();
};

}  // namespace wren
