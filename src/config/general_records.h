// The rows of the tables that the whole game shares: views, items, realm levels and the parameters.
#pragma once

#include "config/column.h"

namespace wren {

// A view: the key that opens it, the layer it is placed under, its class and its layout.
struct UIConfig : TableRow {
    std::string name = column("name").asText();
    std::string layer = column("layer").asText();
    std::string view = column("view").asText();
    std::string prefab_path = column("prefab_path").asText();
};

struct MstItemValue {
    int value = 0;
};

struct MstItem : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    std::string desc = column("desc").asText();
    int quality = column("quality").asInt();
    int type = column("type").asInt();
    int sell_price = column("sell_price").asInt();
    int max_stack_size = column("max_stack_size").asInt();
    int bag_type = column("bag_type").asInt();
    std::string path = column("path").asText();
    // What "param" holds depends on the ItemType: a material's value, or what a packet pays.
    MstItemValue paramValue = readValue(column("param"));
    DropList rewardArray = readContents(column("param"));

private:
    MstItemValue readValue(const Column& param) const;
    DropList readContents(const Column& param) const;
};

// A realm level, with the experience that leads to the next one.
struct MstLevel : TableRow {
    int id = column("id").asInt();
    BigInt need_exp = column("need_exp").asFloatBig();
    int health_point = column("health_point").asInt();
    int attack_point = column("attack_point").asInt();
    int armor_point = column("armor_point").asInt();
};

// The name that ten realm levels share.
struct MstLevelName : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
};

struct MstParam : TableRow {
    int id = column("id").asInt();
    DropList first_reward = column("first_reward").asRewards();
};

}  // namespace wren
