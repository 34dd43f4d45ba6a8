// The ids and kinds that the tables, the rules and the screens share. They are plain ints, as in the tables and the
// save.
#pragma once

namespace wren {

// Currencies and materials.
namespace ItemConfigId {
enum : int {
    diamond = 6000,
    coin = 6001,
    exp = 6003,
    sword = 1001,
    sword_advance = 1002,
    upgrade_equip = 1003,
    wash_equip = 1004,
    tower_coin = 1005,
    artifact_item = 1006,
    role_star = 1007,
    talent_item = 1008,
    skill_item = 1009,
    form_item = 1010,
    lottery_item_1 = 1301,
    lottery_item_2 = 1302,
    lottery_item_3 = 1303,
    role_talent_refresh_item_1 = 1331,
    role_talent_refresh_item_2 = 1332,
    role_talent_refresh_item_3 = 1333,
};
}

// What an item does when it is gained.
namespace ItemType {
enum : int {
    material = 1,
    packet = 4,
    random_packet = 5,
    value = 6,
};
}

// The type of a DropConfigElement.
namespace GainItemType {
enum : int {
    item = 1,
    equip = 2,
    animal = 3,
};
}

// Slots: weapon, head, body, feet, waist and hands.
namespace EquipType {
enum : int {
    all = 0,
    wuqi = 1,
    tou = 2,
    yi = 3,
    xie = 4,
    yao = 5,
    shou = 6,
};
}

// Kinds of fight.
namespace MapType {
enum : int {
    daily = 1,
    challenge = 2,
    tower = 3,
    equip = 4,
    form = 5,
};
}

// What a task counts.
namespace TaskType {
enum : int {
    coin = 1,
    diamond = 2,
    kill_monster = 3,
    lottery = 4,
    pass_map_level = 5,
};
}

// What stands or flies on the battlefield.
namespace BattleObjectType {
enum : int {
    creature = 1,
    bullet = 2,
    weapon = 3,
    skill = 4,
};
}

enum class EnumJob { sword = 1, axe = 2, stone = 3 };

// The properties of heroes and fighters.
namespace BattleProperty {
enum : int {
    attack_point = 1,
    armor_point = 2,
    health_point = 3,
    attack_speed = 4,
    critical_rate = 5,
    critical_damage = 6,
    exp_rate = 7,
    coin_rate = 8,
    final_damage = 9,
    dodge_point = 10,
    vampire_point = 11,
    heal_rate = 12,
    skill_feng = 13,
    skill_huo = 14,
    skill_bing = 15,
    skill_lei = 16,
    skill_double_rate = 17,
    sword_attack_rate = 18,
    sword_speed = 19,
    sword_attack_count = 20,
    sword_count = 21,
    feng_attack_rate = 22,
    feng_attack_speed = 23,
    feng_attack_count = 24,
    huo_attack_rate = 25,
    huo_attack_speed = 26,
    huo_attack_count = 27,
    bing_attack_rate = 28,
    bing_attack_speed = 29,
    bing_attack_count = 30,
    lei_attack_rate = 31,
    lei_attack_speed = 32,
    lei_attack_count = 33,
    attack_count = 34,
    global_skill_attack = 35,
    global_skill_speed = 36,
    global_skill_count = 37,
    normal_attack_rate = 38,
    min = attack_point,
    max = normal_attack_rate,
};
}

}  // namespace wren
