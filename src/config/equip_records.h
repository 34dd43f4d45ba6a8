// The rows of the tables from which equipment is generated. Every list of pairs is of choices and their weights.
#pragma once

#include "config/column.h"

namespace wren {

// A recipe, which a reward of equipment names as its model_id.
struct MstEquipDrop : TableRow {
    int id = column("id").asInt();
    std::vector<int> equip_type = column("equip_type").asIntList();
    std::vector<IdValuePair> quality_pool = column("quality_pool").asPairs();
    // The tiers of an affix, alike in every recipe.
    std::vector<IdValuePair> group_quality_pool = {{1, 3000}, {2, 3000}, {3, 2000}, {4, 1500}, {5, 500}};
};

struct MstEquipBase : TableRow {
    int id = column("id").asInt();
    int level = column("level").asInt();
    int quality = column("quality").asInt();
    int sell_coin = column("sell_coin").asInt();
    std::vector<IdValuePair> word_count_array = column("word_count_array").asPairs();
    std::vector<IdValuePair> word_type_array = column("word_type_array").asPairs();
    std::vector<IdValuePair> advance_word_array = column("advance_word_array").asPairs();
};

struct MstEquipFirstName : TableRow {
    int id = column("id").asInt();
    int quality = column("quality").asInt();
    std::string first_name = column("first_name").asText();
};

struct MstEquipModel : TableRow {
    int id = column("id").asInt();
    int equip_type = column("equip_type").asInt();
    std::string equip_name = column("equip_name").asText();
    std::string equip_path = column("equip_path").asText();
};

// An affix.
struct MstEquipWord : TableRow {
    int id = column("id").asInt();
    int property_id = column("property_id").asInt();
    int property_type = column("property_type").asInt();
};

// The low and high ends of an affix's two values at one equipment level.
struct MstEquipProperty : TableRow {
    int id = column("id").asInt();
    int word_id = column("word_id").asInt();
    int level = column("level").asInt();
    int property_value1 = column("property_value1").asInt();
    int property_value2 = column("property_value2").asInt();
    int group_rate_value1 = column("group_rate_value1").asInt();
    int group_rate_value2 = column("group_rate_value2").asInt();
};

// A band of upgrade levels, both ends included.
struct MstEquipUpgrade : TableRow {
    int id = column("id").asInt();
    int min_level = column("min_level").asInt();
    int max_level = column("max_level").asInt();
    int level_range = column("level_range").asInt();
    int cost_item_id = column("cost_item_id").asInt();
    int base_cost = column("base_cost").asInt();
    int add_cost = column("add_cost").asInt();
    int base_total_cost = column("base_total_cost").asInt();  // Of all steps below the band.
};

}  // namespace wren
