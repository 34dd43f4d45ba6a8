// The rows of the tables of heroes, of what they collect and of skills. Rates are in ten-thousandths.
#pragma once

#include "config/column.h"

namespace wren {

struct MstHero : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    std::string path = column("path").asText();
    std::string recruit_path = column("recruit_path").asText();
    int advance_wear_rate = column("advance_wear_rate").asInt();
    int advance_rate = column("advance_rate").asInt();
    int base_attack = column("base_attack").asInt();
    int level_limit = column("level_limit").asInt();
    int base_upgrade_coin = column("base_upgrade_coin").asInt();
    int reborn_limit = column("reborn_limit").asInt();
    int unlock_need_chip = column("unlock_need_chip").asInt();
    int star_need_chip = column("star_need_chip").asInt();
    int star_limit = column("star_limit").asInt();
    int quality = column("quality").asInt();
    BigInt unlock_coin = column("unlock_coin").asBig();
    BigInt attack_point = column("attack_point").asBig();
    BigInt advance_coin = column("advance_coin").asBig();
};

// The chips that it costs to reach the level `id`.
struct MstChipUpgrade : TableRow {
    int id = column("id").asInt();
    int need_chip_count = column("need_chip_count").asInt();
};

// Levels up with chips, which are the item of the same id. Its effect on all heroes starts at normal_rate and gains
// normal_level_rate with every further level.
struct Collectible : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    int quality = column("quality").asInt();
    int normal_rate = column("normal_rate").asInt();
    int normal_level_rate = column("normal_level_rate").asInt();
};

// Has a second effect, on the hero who wears it.
struct WornCollectible : Collectible {
    int wear_rate = column("wear_rate").asInt();
    int wear_level_rate = column("wear_level_rate").asInt();
};

struct AdvancingCollectible : WornCollectible {
    BigInt advance_coin = column("advance_coin").asBig();
};

struct MstAncientWeapon : AdvancingCollectible {};
struct MstAnimal : AdvancingCollectible {};
struct MstAncientCloth : WornCollectible {};

struct MstArtifact : Collectible {
    std::string desc = column("desc").asText();
    // What `value` raises: 1 sign-in rewards, 2 kill records, 3 idle points, 4 adverts' double chance, 5 the energy
    // buff.
    int type = column("type").asInt();
    int value = column("value").asInt();
};

struct MstSkill : Collectible {
    std::string skill_desc = column("skill_desc").asText();
    int cd = column("cd").asInt();
    int skill_param_1 = column("skill_param_1").asInt();
    int skill_param_2 = column("skill_param_2").asInt();
    int skill_param_3 = column("skill_param_3").asInt();
};

struct MstSkillStar : TableRow {
    int id = column("id").asInt();
    int cost_item_count = column("cost_item_count").asInt();
    int attack_rate = column("attack_rate").asInt();
    int attack_speed = column("attack_speed").asInt();
    int attack_count = column("attack_count").asInt();
};

struct MstSkillUpgrade : TableRow {
    int id = column("id").asInt();
    std::int64_t cost_coin = column("cost_coin").asLong();
    int cost_item = column("cost_item").asInt();
    int health_point = column("health_point").asInt();
    int attack_point = column("attack_point").asInt();
    int armor_point = column("armor_point").asInt();
};

}  // namespace wren
