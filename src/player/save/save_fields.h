// The save's keys, in the order in which they are written. One list a record serves both writing and reading.
#pragma once

#include <concepts>
#include <type_traits>

#include "player/player_state.h"

namespace wren {

// The record, whether it is to be read into or only written out.
template <class Given, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Given>, Record>;

// A key and its field have the same name.
#define FIELD(name) archive.field(#name, record.name)

// FIELD takes the key from the member's name, so renaming a member also renames its key, and
// existing saves would no longer match it.
void listFields(auto& archive, RecordOf<PlyAdvertiseInfo> auto& record) {
    FIELD(watch_count);
    FIELD(cd_time);
    FIELD(total_watch_count);
    FIELD(energy_buff_end_time);
    FIELD(energy_buff_watch_flag);
}

void listFields(auto& archive, RecordOf<PlyItem> auto& record) {
    // The id and count share one text: item 7 with a count of 20 is written as 7_20.
    archive.packed("s", record);
}

void listFields(auto& archive, RecordOf<PlyEquip> auto& record) {
    archive.packed("s", record);
    // packedFields leaves these words out because their number varies, so they need a key of their
    // own.
    archive.packed("a", record.advance_property_array);
}

void listFields(auto& archive, RecordOf<PlyHero> auto& record) {
    FIELD(id);
    FIELD(level);
    // Holds the id of an ancient weapon, or 0 for none; ancientWeaponWear takes the weapon from
    // its former wearer.
    FIELD(wear_equip_id);
    FIELD(advance_level);
    FIELD(reborn_level);
    FIELD(star);
}

// RecordOf asks for the exact type, so a struct derived from LevelledRecord would not match and
// would need a list of its own.
void listFields(auto& archive, RecordOf<LevelledRecord> auto& record) {
    FIELD(id);
    FIELD(level);
}

void listFields(auto& archive, RecordOf<RefinedRecord> auto& record) {
    FIELD(id);
    FIELD(level);
    FIELD(advance_level);
}

void listFields(auto& archive, RecordOf<DailyCount> auto& record) {
    FIELD(id);
    FIELD(count);
}

void listFields(auto& archive, RecordOf<PlyRoleTalent> auto& record) {
    FIELD(id);
    FIELD(talent_id);
    // The waiting candidate is saved too, so a re-roll that was paid for can still be answered
    // after a restart.
    FIELD(new_talent_id);
}

void listFields(auto& archive, RecordOf<PlyTask> auto& record) {
    FIELD(id);
    FIELD(type);
    archive.packed("progress", record.progress);
    FIELD(state);
}

void listFields(auto& archive, RecordOf<PlyMonsterRecord> auto& record) {
    FIELD(id);
    FIELD(level);
    FIELD(count);
}

void listFields(auto& archive, RecordOf<IdValuePair> auto& record) {
    FIELD(id);
    FIELD(value);
}

// A new member of PlayerState is not saved until it is listed here.
void listFields(auto& archive, RecordOf<PlayerState> auto& record) {
    FIELD(record_id);
    FIELD(coin);
    FIELD(diamond);
    FIELD(exp);
    FIELD(level);
    FIELD(offline_calculate_time);
    FIELD(last_save_time);
    FIELD(offline_time);
    FIELD(cross_day_time);
    // A key with no field behind it, named so that it keeps its place in the order.
    archive.unused("battle_point");
    FIELD(choose_map_id);
    FIELD(choose_map_level);
    FIELD(choose_map_time);
    // Read together with the level below: checkSkillItemReward takes level 0 to mean that nothing
    // of this map is passed, and falls back on the map before it.
    FIELD(pass_max_map_id);
    FIELD(pass_max_map_level);
    FIELD(pass_max_map_time);
    FIELD(pass_map_reward_id);
    FIELD(equip_level);
    // climbOneLevel stores the id of the row reached in this and the next two fields, so changing
    // the ids in those tables would change what saved levels mean.
    FIELD(sword_level);
    FIELD(sword_advance_level);
    FIELD(role_star_level);
    // This and the next field are anchors that collect moves on by whole periods, so a period
    // already begun is kept across a restart. An anchor of 0 starts from the present.
    FIELD(tower_reward_time);
    FIELD(skill_item_reward_time);
    FIELD(tower_level);
    FIELD(first_reward_flag);
    FIELD(sign_reward_count);
    FIELD(sign_reward_flag);
    FIELD(lottery_count_record_1);
    FIELD(lottery_count_record_2);
    FIELD(lottery_count_record_3);
    FIELD(hero_recruit_record);
    FIELD(daily_online_time);
    FIELD(tap_reward_flag);
    FIELD(history_kill_monster);
    FIELD(history_online_time);
    FIELD(history_offline_time);
    FIELD(create_time);
    FIELD(history_advertise_count);
    FIELD(history_lottery_count);
    FIELD(history_shop_buy_count);
    FIELD(history_equip_count);
    // buyGoldFingerReward picks one of these four counters by the offer's id.
    FIELD(history_finger_count_1);
    FIELD(history_finger_count_2);
    FIELD(history_finger_count_3);
    FIELD(history_finger_count_4);
    FIELD(history_challenge_count);
    // 0 stands for no form in use, as removeRoleForm sets it.
    FIELD(role_form_id);
    FIELD(music_open_state);
    FIELD(auto_refresh_boss);
    FIELD(hook_time);
    // After a payout, getHookReward leaves here the points that were too few for another diamond.
    FIELD(hook_reward_count);
    FIELD(hook_coin);
    FIELD(ancient_weapon_wear_id);
    FIELD(ancient_cloth_wear_id);
    FIELD(now_health);
    // One array is spread over numbered keys, so a further property type also needs a higher count
    // here.
    archive.numbered("role_property_level_", 7, record.role_property_level_array);
    archive.numbered("lottery_level_", 3, record.lottery_level_array);
    archive.numbered("lottery_level_count_", 3, record.lottery_level_count_array);
    // Saved so that the one purchase a day still counts after a restart.
    FIELD(daily_diamond_hero_count);
    FIELD(advertise_info);
    FIELD(item_array);
    FIELD(equip_array);
    // Worn pieces are keyed by their type rather than their id, so the archive is told which
    // member gives the key.
    archive.field("wear_equip_array", record.wear_equip_array, &PlyEquip::type);
    FIELD(skill_array);
    FIELD(challenge_array);
    // The points left are not listed, since they follow from the level and this array.
    FIELD(talent_array);
    FIELD(artifact_array);
    FIELD(animal_array);
    FIELD(role_talent_array);
    FIELD(accumulative_advertise_array);
    // Holds entries only for goods with a daily limit, as buyShopItem writes no others.
    FIELD(shop_item_array);
    FIELD(online_reward_array);
    FIELD(task_array);
    FIELD(monster_record_array);
    FIELD(bag_rule_array);
    FIELD(active_code_array);
    FIELD(role_form_array);
    FIELD(hook_item_array);
    FIELD(ancient_weapon_array);
    FIELD(ancient_cloth_array);
    // The worn slots hold ids, apart from the arrays of what is owned. wearInSlot leaves 0 in a
    // slot it empties, so a saved 0 means that nothing is worn there.
    FIELD(skill_wear_array);
    FIELD(artifact_wear_array);
    FIELD(animal_wear_array);
    FIELD(hero_array);
}

#undef FIELD

}  // namespace wren
