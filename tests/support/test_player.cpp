/*
 * Builds players in different states of progress from the loaded tables, which must therefore be
 * initialised first. The makers fill a player of their own and return it, and leave the one in
 * play alone; only the start of a new player goes through the data manager. The maxed player
 * begins as the rich one and raises its values, so a change to the rich one reaches both. Derived
 * values are recalculated last, once the fields are filled.
 */
#include "support/test_player.h"

#include <gmock/gmock.h>

#include "config/master_manager.h"

namespace wren {

namespace {

constexpr int SlotCount = 6;
constexpr int Plenty = 100000;

// Takes the first row in the table's own order, so the table must not be empty.
int firstId(const auto& table) {
    return table.begin()->first;
}

// Steps back from the end, which needs random access iterators and at least one row. The callers
// use the result as a level or count as well as an id.
int lastId(const auto& table) {
    return table.end()[-1].first;
}

// A record for every row of the table, at one level or count.
void ownAll(auto& records, const auto& table, int amount) {
    // Replaces a record that is already there, so whatever else it held must be set again
    // afterwards.
    for (const auto& [id, row] : table) records[id] = {id, amount};
}

void fillSlots(WearSlots& slots, const auto& owned) {
    // Positions count from 1 and the owned records from 0. With four records, slots 1 to 4 are
    // filled and 5 and 6 stay as they were.
    for (int pos = 1; pos <= SlotCount && pos <= std::ssize(owned); ++pos)
        slots[pos] = {pos, owned.begin()[pos - 1].first};
}

void ownCollections(PlyPlayer& owner, int level) {
    ownAll(owner.ancient_weapon_array, master().MstAncientWeaponDict, level);
    ownAll(owner.ancient_cloth_array, master().MstAncientClothDict, level);
    ownAll(owner.skill_array, master().MstSkillDict, level);
    ownAll(owner.artifact_array, master().MstArtifactDict, level);
    ownAll(owner.animal_array, master().MstAnimalDict, level);
}

// Reads what the player owns, so the collections and the heroes must be filled before it.
void wearCollections(PlyPlayer& owner) {
    fillSlots(owner.skill_wear_array, owner.skill_array);
    fillSlots(owner.artifact_wear_array, owner.artifact_array);
    fillSlots(owner.animal_wear_array, owner.animal_array);
    owner.ancient_cloth_wear_id = firstId(owner.ancient_cloth_array);
    // Hands out the weapons in order, one to a hero. When they run out, the remaining heroes keep
    // what they had.
    auto weapon = owner.ancient_weapon_array.begin();
    for (auto& [id, hero] : owner.hero_array)
        if (weapon != owner.ancient_weapon_array.end()) hero.wear_equip_id = weapon++->first;
}

void fillBags(PlyPlayer& owner) {
    for (const auto& [id, row] : master().MstItemDict)
        if (row.type != ItemType::value) owner.item_array[id] = PlyItem::Create(id, Plenty);
    owner.hook_item_array[ItemConfigId::sword] = PlyItem::Create(ItemConfigId::sword, 1);
    // An equip that the worn set does not accept goes to the bag, so that none of the drawn ones
    // is lost.
    for (const PlyEquip& equip : owner.randomEquip(firstId(master().MstEquipDropDict), 20))
        if (!owner.wear_equip_array.add(equip.type, equip)) owner.addEquip(equip);
    owner.bag_rule_array[1] = {1, 1};
}

void growRole(PlyPlayer& owner) {
    const int talentId = firstId(master().MstTalentDict);
    owner.talent_array[talentId] = PlyTalent::Create(talentId, 1);
    for (int pos = 1; pos <= SlotCount; ++pos)
        owner.role_talent_array[pos] = PlyRoleTalent::Create(pos, master().MstRoleTalentDict.begin()[pos - 1].first);
    owner.role_form_id = firstId(master().MstRoleFormDict);
    owner.role_form_array[owner.role_form_id] = PlyRoleForm::Create(owner.role_form_id);
    // The sword has the level that advance 2 asks for while it still stands at advance 1, which
    // leaves that step to be taken.
    owner.sword_level = master().getSwordAdvance(2)->need_sword_level;
    owner.sword_advance_level = owner.role_star_level = owner.tower_level = 1;
}

void takePartInActivities(PlyPlayer& owner) {
    ownAll(owner.challenge_array, master().MstChallengeDict, 1);
    const int goodId = firstId(master().MstShopDict);
    owner.shop_item_array[goodId] = PlyShopItem::Create(goodId, 1);
    for (const auto& [id, row] : master().MstTaskDict)
        owner.task_array[id] = PlyTask::Create(id, row.finish_type, row.param.longParam1, TaskState::finished);
    owner.advertise_info.watch_count = owner.advertise_info.total_watch_count = 5;
    owner.accumulative_advertise_array = {firstId(master().MstAccumulativeAdvertiseDict)};
    owner.online_reward_array = {firstId(master().MstOnlineRewardDict)};
    // The time is that of the last online reward, while the list above holds just the first one's
    // id.
    owner.daily_online_time = master().getOnlineReward(lastId(master().MstOnlineRewardDict))->time;
    owner.active_code_array = {"USED-CODE"};
    owner.hook_reward_count = Plenty;
    // So that the first tick does not wipe today's lists.
    owner.cross_day_time = owner.create_time + 86400;
}

// The level before the current one counts as passed: on level 1 that is 0. The health is read
// after map and level are in place.
void moveTo(PlyPlayer& owner, int mapId, int mapLevel) {
    owner.choose_map_id = owner.pass_max_map_id = mapId;
    owner.choose_map_level = mapLevel;
    owner.pass_max_map_level = mapLevel - 1;
    owner.now_health = owner.getMonsterMaxHealth();
}

}  // namespace

PlyPlayer& startNewPlayer(TestEngine& game) {
    DataManager::Instance().Init();
    // A start without a save logs exactly this error. Taking it here also keeps the log capture
    // from failing the test at its end.
    EXPECT_THAT(game.log.takeErrors(), testing::ElementsAre("load json error json is null"));
    return player();
}

PlyPlayer makeFullArmy() {
    PlyPlayer army = PlyPlayer::Create();
    ownAll(army.hero_array, master().MstHeroDict, 10);
    // The records are keyed by hero id, but their count is the last id of the record table.
    ownAll(army.monster_record_array, master().MstHeroDict, lastId(master().MstMonsterRecordDict));
    army.recalculate(false);
    return army;
}

PlyPlayer makeRichPlayer() {
    PlyPlayer rich = PlyPlayer::Create();
    rich.coin = BigInt::powerOfTen(30);
    rich.diamond = BigInt::powerOfTen(7);
    // Integer division: a last id of 101 would give level 50, which leaves room to grow.
    rich.level = lastId(master().MstLevelDict) / 2;
    ownAll(rich.hero_array, master().MstHeroDict, 10);
    ownAll(rich.monster_record_array, master().MstHeroDict, 1);
    ownCollections(rich, 2);
    // Must follow the heroes and collections above, from which it picks what is worn.
    wearCollections(rich);
    fillBags(rich);
    growRole(rich);
    takePartInActivities(rich);
    moveTo(rich, lastId(master().MstMapDict) / 2, 1);
    rich.recalculate(false);
    return rich;
}

PlyPlayer makeMaxedPlayer() {
    const MasterManager& tables = master();
    PlyPlayer maxed = makeRichPlayer();
    maxed.coin = BigInt::powerOfTen(83);
    // One past the table's last row: if that is 99, the level is 100. The lottery and equip levels
    // below do the same, while sword, star and tower stop on their last row.
    maxed.level = lastId(tables.MstLevelDict) + 1;
    for (auto& [id, hero] : maxed.hero_array) {
        const MstHero& row = *tables.getHero(id);
        // The whole record is replaced, so the weapon that the hero wears is passed on by hand.
        hero = {id, row.level_limit, hero.wear_equip_id, PlyHero::MaxAdvanceLevel, row.reborn_limit, row.star_limit};
    }
    ownAll(maxed.monster_record_array, tables.MstHeroDict, lastId(tables.MstMonsterRecordDict));
    // This replaces the records of the rich player. What is worn is kept by id and so still holds.
    ownCollections(maxed, lastId(tables.MstChipUpgradeDict));
    // Must come after the collections are owned anew, since fresh records would drop the advance
    // level.
    for (auto* companions : {&maxed.ancient_weapon_array, &maxed.animal_array})
        for (auto& [id, companion] : *companions) companion.advance_level = RefinedRecord::MaxAdvanceLevel;

    for (const auto& [id, row] : tables.MstTalentDict) maxed.talent_array[id] = PlyTalent::Create(id, row.level_limit);
    ownAll(maxed.role_form_array, tables.MstRoleFormDict, 0);
    // Raises the kinds that the player already has and adds none. The lottery groups below are
    // treated the same way.
    for (auto& [kind, level] : maxed.role_property_level_array) level = lastId(tables.MstRolePropertyDict);
    maxed.sword_level = lastId(tables.MstSwordStarDict);
    maxed.sword_advance_level = lastId(tables.MstSwordAdvanceDict);
    maxed.role_star_level = lastId(tables.MstRoleStarDict);

    for (auto& [group, level] : maxed.lottery_level_array) level = lastId(tables.MstLotteryLevelDict) + 1;
    for (auto& [id, challenge] : maxed.challenge_array) challenge.count = tables.getChallenge(id)->limit_count;
    maxed.advertise_info.watch_count = maxed.advertise_info.total_watch_count = PlyAdvertiseInfo::DailyLimit;
    maxed.tower_level = lastId(tables.MstTowerDict);
    maxed.equip_level = lastId(tables.MstEquipLevelDict) + 1;
    maxed.pass_map_reward_id = PlyPlayer::MaxPassRewardId;
    const MstMap& lastMap = *tables.getMap(lastId(tables.MstMapDict));
    // The last level is the current one, so the one before it is the highest passed.
    moveTo(maxed, lastMap.id, lastMap.level_range);
    maxed.recalculate(false);
    return maxed;
}

}  // namespace wren
