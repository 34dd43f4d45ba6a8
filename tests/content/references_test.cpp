// Whatever a row points at exists, and whatever is asked for can be had.
#include <algorithm>
#include <set>

#include "shipped_tables.h"

namespace wren {
namespace {

// Gathers the ids that must exist as items and judges lists of rewards. Both chipIds and prices
// serve two tests, so an id added to either must have an item row and also be earnable.
struct References : ShippedTables {
    // A chip is an item with the same id as the hero, weapon, animal or artifact it belongs to, so
    // the families' ids can be looked up as items.
    std::vector<int> chipIds() const {
        std::vector<int> ids;
        for (const auto& family : {idsOf(tables.MstHeroDict), idsOf(tables.MstAncientWeaponDict),
                                   idsOf(tables.MstAnimalDict), idsOf(tables.MstArtifactDict)})
            ids.insert(ids.end(), family.begin(), family.end());
        return ids;
    }

    // The items that some screen charges.
    std::set<int> prices() const {
        using namespace ItemConfigId;
        // These ids are listed by hand, so a screen that charges another item needs it added here.
        // Costs that stand in the four tables below are picked up from their rows.
        std::set<int> ids = {diamond,
                             coin,
                             sword,
                             sword_advance,
                             role_star,
                             talent_item,
                             form_item,
                             role_talent_refresh_item_1,
                             role_talent_refresh_item_2,
                             role_talent_refresh_item_3};
        for (const auto& [id, row] : tables.MstShopDict) ids.insert(row.cost_id);
        for (const auto& [id, row] : tables.MstGoldFingerDict) ids.insert(row.cost_item_id);
        for (const auto& [id, row] : tables.MstSwordStarDict) ids.insert(row.cost_item_id);
        for (const auto& [id, row] : tables.MstEquipUpgradeDict) ids.insert(row.cost_item_id);
        return ids;
    }

    // Checks what a list can pay, and accepts an empty list; expectEveryRowPays is the one that
    // refuses it.
    void expectPayable(const DropList& rewards) const {
        for (const DropConfigElement& reward : outcomes(rewards)) {
            // Items are looked up in the item table and equipment among the equipment drops. A
            // reward of any other type counts as missing.
            const bool exists = reward.type == GainItemType::item
                                    ? tables.getItem(reward.model_id) != nullptr
                                    : reward.type == GainItemType::equip && tables.getEquipDrop(reward.model_id);
            EXPECT_TRUE(exists && reward.count > 0) << "the reward " << reward.model_id;
        }
        // Groups are checked on the list itself, not on its outcomes. A group whose last rate is
        // 9000 is reported; a reward without a group has no rate to meet.
        for (const DropConfigElement& reward : rewards)
            EXPECT_TRUE(reward.groupArray.empty() || reward.groupArray.back().rate == 10000)
                << "a group may pay nothing";
    }

    void expectEveryRowPays(const auto& table) const {
        for (const auto& [id, row] : table) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(outcomes(row.rewardArray).empty());
            expectPayable(row.rewardArray);
        }
    }
};

TEST_F(References, EveryRewardAndPriceIsAnItem) {
    expectEveryRowPays(tables.MstSignDict);
    expectEveryRowPays(tables.MstTaskDict);
    expectEveryRowPays(tables.MstOnlineRewardDict);
    expectEveryRowPays(tables.MstGoldFingerDict);
    expectEveryRowPays(tables.MstAccumulativeAdvertiseDict);
    expectEveryRowPays(tables.MstChallengeDict);
    expectEveryRowPays(tables.MstTowerDict);
    expectPayable(tables.getParam()->first_reward);
    // An item may hold no reward at all, so its list is checked without asking for an outcome.
    for (const auto& [id, row] : tables.MstItemDict) expectPayable(row.rewardArray);
    // The three reward columns are wrapped into a list of one, so a shop's reward meets the same
    // rules as the lists do.
    for (const auto& [id, row] : tables.MstShopDict)
        expectPayable({{row.reward_type, row.reward_id, row.reward_count}});
    for (const auto& [id, row] : tables.MstLotteryDict) expectPayable({{row.item_type, row.item_id, row.item_count}});
    for (const auto& [id, row] : tables.MstHeroRecruitDict)
        expectPayable({{row.item_type, row.item_id, row.item_count}});

    for (int id : prices()) EXPECT_TRUE(tables.getItem(id)) << id;
    // Charging experience always succeeds and takes nothing.
    EXPECT_FALSE(prices().contains(ItemConfigId::exp));
    for (const auto& ids : {chipIds(), idsOf(tables.MstAncientClothDict), idsOf(tables.MstSkillDict)})
        for (int id : ids) EXPECT_TRUE(tables.getItem(id)) << id;
    // The map before the needed one must exist: a need of 5 looks up map 4. As maps count from 1,
    // the smallest need that passes is 2.
    for (const auto& [id, row] : tables.MstEquipLevelDict) EXPECT_TRUE(tables.getMap(row.need_max_map_id - 1)) << id;
}

TEST_F(References, EveryChipAndEveryPriceCanBeEarned) {
    // Coins and diamonds are taken as given. Everything else has to be reached from the sources
    // below.
    std::set<int> earned = {ItemConfigId::coin, ItemConfigId::diamond};
    const auto earn = [&](const DropList& rewards) {
        for (const DropConfigElement& reward : outcomes(rewards)) earned.insert(reward.model_id);
    };
    // Only the first reward of a sign-in row counts, so an item that stands later in the list must
    // be earned elsewhere.
    for (const auto& [id, row] : tables.MstSignDict) earn({row.rewardArray.at(0)});
    for (const auto& [id, row] : tables.MstOnlineRewardDict) earn(row.rewardArray);
    for (const MstTask* task : tables.getTaskArrayByTaskType(1)) earn(task->rewardArray);
    // Only the pools that the lobby's recruitment and the three lotteries draw from pay.
    for (int library : {1, 2}) {
        // A prize of weight 0 is not drawn, so it does not count as earned.
        const auto* pool = tables.getHeroRecruitArrayByGroup(1, library);
        ASSERT_TRUE(pool) << library;
        for (const auto& [id, prize] : *pool)
            if (prize->weight > 0) earned.insert(prize->item_id);
    }
    for (int lottery : {1, 2, 3}) {
        const auto* pool = tables.getLotteryArrayByGroup(lottery, 1);
        ASSERT_TRUE(pool) << lottery;
        // Every level can be reached, since the lottery rises with its draws.
        for (const auto& [id, prize] : *pool)
            if (std::ranges::any_of(prize->weight_array, [](const auto& level) { return level.second > 0; }))
                earned.insert(prize->item_id);
    }
    // Repeats until a pass adds nothing, because one purchase can pay for another. If B costs A, A
    // costs diamonds and B's row comes first, the first pass earns A, the second B, and the third
    // ends the loop. The set only grows and the rows are finite, so it does end.
    for (std::size_t before = 0; before != earned.size();) {
        before = earned.size();
        for (const auto& [id, row] : tables.MstShopDict)
            if (earned.contains(row.cost_id)) earned.insert(row.reward_id);
        for (const auto& [id, row] : tables.MstGoldFingerDict)
            if (earned.contains(row.cost_item_id)) earn(row.rewardArray);
    }

    // Asked for separately, since prices() must not contain experience.
    EXPECT_TRUE(earned.contains(ItemConfigId::exp));
    for (int id : chipIds()) EXPECT_TRUE(earned.contains(id)) << id;
    for (int id : prices()) EXPECT_TRUE(earned.contains(id)) << id;
}

TEST_F(References, EveryPictureExists) {
    std::set<std::string> paths;
    // The set makes a picture that many rows share be looked up, and reported, once.
    const auto collect = [&](const auto& table) {
        for (const auto& [id, row] : table) paths.insert(row.path);
    };
    collect(tables.MstItemDict);
    collect(tables.MstHeroDict);
    collect(tables.MstChallengeDict);
    collect(tables.MstGoldFingerDict);
    collect(tables.MstRoleFormDict);
    // These pictures stand in columns with names of their own, which collect does not read.
    for (const auto& [id, row] : tables.MstHeroDict) paths.insert(row.recruit_path);
    for (const auto& [id, row] : tables.MstEquipModelDict) paths.insert(row.equip_path);
    for (const std::string& path : paths) EXPECT_TRUE(engine().assets().sprite(path)) << path;
}

}  // namespace
}  // namespace wren
