// The rows of the tables of the role's growth. In a table of steps, the id is the level that the step reaches.
#pragma once

#include "config/column.h"

namespace wren {

struct MstTalent : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    int group = column("group").asInt();
    int floor = column("floor").asInt();
    int pos = column("pos").asInt();
    int need_point = column("need_point").asInt();  // The levels that must have been studied in the group.
    int level_limit = column("level_limit").asInt();
    std::string desc = column("desc").asText();
    int type = column("type").asInt();
    MstProperty property = column("property").asProperty();
};

struct MstRoleTalent : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    int quality = column("quality").asInt();
    // The weights of a draw with each of the three refresh items. The free draw uses the first.
    int weight1 = column("weight1").asInt();
    int weight2 = column("weight2").asInt();
    int weight3 = column("weight3").asInt();
    std::string desc = column("desc").asText();
    int type = column("type").asInt();
    MstProperty property = column("property").asProperty();
};

struct MstRoleForm : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    int need_level = column("need_level").asInt();
    std::string path = column("path").asText();
    int cost_coin = column("cost_coin").asInt();
    int cost_item = column("cost_item").asInt();
    MstProperty property1 = column("property1").asProperty();
    MstProperty property2 = column("property2").asProperty();
    MstProperty property3 = column("property3").asProperty();
};

struct MstRoleStar : TableRow {
    int id = column("id").asInt();
    int need_level = column("need_level").asInt();
    std::int64_t cost_coin = column("cost_coin").asLong();
    int cost_item_count = column("cost_item_count").asInt();
    MstProperty property = column("property").asProperty();
};

// A level of training, with its cost and its bonus for each of the kinds 1 to 7.
struct MstRoleProperty : TableRow {
    int id = column("id").asInt();
    OrderedMap<int, BigInt> coinArray = readKinds(true);
    OrderedMap<int, BigInt> valueArray = readKinds(false);

private:
    // Leaves out a kind whose column holds no floating-point number.
    OrderedMap<int, BigInt> readKinds(bool costs) const;
};

struct MstSwordStar : TableRow {
    int id = column("id").asInt();
    std::int64_t cost_coin = column("cost_coin").asLong();
    int cost_item_id = column("cost_item_id").asInt();
    int cost_item_count = column("cost_item_count").asInt();
    std::int64_t health_point = column("health_point").asLong();
    std::int64_t attack_point = column("attack_point").asLong();
    std::int64_t armor_point = column("armor_point").asLong();
    std::int64_t sword_speed = column("sword_speed").asLong();
    std::int64_t sword_attack_rate = column("sword_attack_rate").asLong();
    std::int64_t sword_attack_count = column("sword_attack_count").asLong();
    std::int64_t sword_count = column("sword_count").asLong();
};

struct MstSwordAdvance : TableRow {
    int id = column("id").asInt();
    int need_sword_level = column("need_sword_level").asInt();
    std::int64_t cost_coin = column("cost_coin").asLong();
    int cost_item_count = column("cost_item_count").asInt();
    MstProperty property = column("property").asProperty();
};

}  // namespace wren
