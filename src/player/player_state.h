// All of the player that the save keeps. Times are seconds on the game clock, with 0 for never.
#pragma once

#include "player/player_records.h"

namespace wren {

// By slot number: the slot again, and the id of what it holds, 0 for nothing.
using WearSlots = OrderedMap<int, IdValuePair>;

struct PlayerState {
    // The id of the next piece of equipment.
    std::int64_t record_id = 0;
    BigInt coin;
    BigInt diamond;
    BigInt exp;
    // The realm level.
    int level = 0;

    int offline_calculate_time = 0;
    // As it was loaded. A save carries the moment of its writing and leaves this alone.
    int last_save_time = 0;
    // Offline seconds not yet paid out.
    int offline_time = 0;
    // When the next daily reset falls due.
    int cross_day_time = 0;

    int choose_map_id = 0;
    int choose_map_level = 0;
    // The best clear time on the current level.
    int choose_map_time = 0;
    int pass_max_map_id = 0;
    int pass_max_map_level = 0;
    int pass_max_map_time = 0;
    // The highest map index whose reward has been claimed.
    int pass_map_reward_id = 0;

    int equip_level = 0;
    int sword_level = 0;
    int sword_advance_level = 0;
    int role_star_level = 0;
    int tower_reward_time = 0;
    int skill_item_reward_time = 0;
    int tower_level = 0;

    int first_reward_flag = 0;
    int sign_reward_count = 0;
    int sign_reward_flag = 0;
    int lottery_count_record_1 = 0;
    int lottery_count_record_2 = 0;
    int lottery_count_record_3 = 0;
    int hero_recruit_record = 0;
    int daily_online_time = 0;
    // 1 once the store's page has been visited, 2 once the reward for that is claimed.
    int tap_reward_flag = 0;

    int history_kill_monster = 0;
    int history_online_time = 0;
    int history_offline_time = 0;
    int create_time = 0;
    int history_advertise_count = 0;
    int history_lottery_count = 0;
    int history_shop_buy_count = 0;
    int history_equip_count = 0;
    int history_finger_count_1 = 0;
    int history_finger_count_2 = 0;
    int history_finger_count_3 = 0;
    int history_finger_count_4 = 0;
    int history_challenge_count = 0;

    int role_form_id = 0;
    // 0 means that the music plays.
    int music_open_state = 0;
    int auto_refresh_boss = 0;
    int daily_diamond_hero_count = 0;
    // The great monster's health.
    BigInt now_health;

    // The idle reward: when its points were last credited, and those not yet exchanged.
    int hook_time = 0;
    int hook_reward_count = 0;
    BigInt hook_coin;
    OrderedMap<int, PlyItem> hook_item_array;

    OrderedMap<int, int> role_property_level_array{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    // By lottery group: its level, and the draws that count toward the next.
    OrderedMap<int, int> lottery_level_array{{1, 0}, {2, 0}, {3, 0}};
    OrderedMap<int, int> lottery_level_count_array{{1, 0}, {2, 0}, {3, 0}};

    int ancient_weapon_wear_id = 0;
    OrderedMap<int, PlyAncientWeapon> ancient_weapon_array;
    int ancient_cloth_wear_id = 0;
    OrderedMap<int, PlyAncientCloth> ancient_cloth_array;
    WearSlots skill_wear_array;
    OrderedMap<int, PlySkill> skill_array;
    WearSlots artifact_wear_array;
    OrderedMap<int, PlyArtifact> artifact_array;
    WearSlots animal_wear_array;
    OrderedMap<int, PlyAnimal> animal_array;

    PlyAdvertiseInfo advertise_info;
    OrderedMap<int, PlyItem> item_array;
    OrderedMap<std::int64_t, PlyEquip> equip_array;
    // By EquipType.
    OrderedMap<int, PlyEquip> wear_equip_array;
    OrderedMap<int, PlyChallenge> challenge_array;
    OrderedMap<int, PlyTalent> talent_array;
    OrderedMap<int, PlyRoleTalent> role_talent_array;
    std::vector<int> accumulative_advertise_array;
    OrderedMap<int, PlyShopItem> shop_item_array;
    std::vector<int> online_reward_array;
    OrderedMap<int, PlyTask> task_array;
    OrderedMap<int, PlyMonsterRecord> monster_record_array;
    // By quality: a value of 1 sells new equipment at once.
    OrderedMap<int, IdValuePair> bag_rule_array;
    std::vector<std::string> active_code_array;
    OrderedMap<int, PlyRoleForm> role_form_array;
    OrderedMap<int, PlyHero> hero_array;

    bool operator==(const PlayerState&) const = default;
};

}  // namespace wren
