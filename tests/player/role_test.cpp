/*
 * Checks the upgrades of the player's own role: talents, rerolled talents, forms, sword, stars and
 * training. Most steps first provoke a refusal, then supply just what was lacking and try again,
 * so the messages show in which order the conditions are asked. Because the wallet is filled only
 * as far as needed, a refusal that took coins or items would make the next success fail.
 */
#include "player_fixture.h"

namespace wren {
namespace {

using Role = PlayerFixture;

TEST_F(Role, TalentsTakePointsFromTheRealmAndOpenDeeperOnes) {
    table("MstTalent", R"([{"id": 1, "group": 1, "floor": 1, "level_limit": 2}, {"id": 2, "group": 2, "level_limit": 9},
                           {"id": 3, "group": 1, "floor": 2, "need_point": 2, "level_limit": 1}])");
    // Level 49 gives four points, and the four successful studies below use them up.
    me.level = 49;
    EXPECT_REFUSED(me.resetTalent(), "无法遗忘，请选研习");
    EXPECT_DONE(me.studyTalent(1) && me.studyTalent(2));
    // Two points are spent by now, but only one in group 1, and the need of 2 is counted within
    // the group.
    EXPECT_REFUSED(me.studyTalent(3), "条件不满足");
    EXPECT_DONE(me.studyTalent(1));
    EXPECT_REFUSED(me.studyTalent(1), "已达最大等级");
    EXPECT_DONE(me.studyTalent(3));
    EXPECT_REFUSED(me.studyTalent(2), "操作失败");
    // The map goes from floor to points spent there.
    EXPECT_EQ(me.getTalentStudyPointByGroupAndFloor(1), (OrderedMap<int, int>{{1, 2}, {2, 1}}));

    EXPECT_REFUSED(me.resetTalent(), "材料不足");
    me.addItem(ItemConfigId::talent_item, 1);
    EXPECT_TRUE(me.resetTalent());
    // The reset takes one item and gives back the points of both groups.
    EXPECT_EQ(me.getRemainTalentPoint(), 4);
    EXPECT_EQ(me.getItemCount(ItemConfigId::talent_item), 0);
}

TEST_F(Role, ARerollOffersATalentThatNoPositionHolds) {
    table("MstRoleTalent",
          R"([{"id": 1, "weight1": 1, "weight2": 9}, {"id": 2, "weight1": 1}, {"id": 3, "weight2": 1}])");
    EXPECT_REFUSED(me.refreshRoleTalentByPos(1, 1));
    // Both candidates of the first grade weigh 1, so a roll of 2 picks talent 2 for the first
    // position. Talent 1 is then the only one left for the second, and the other four stay at 0.
    random->rolls = {2};
    EXPECT_DONE(me.refreshRoleTalent());
    std::vector<int> held;
    for (const auto& [pos, talent] : me.role_talent_array) held.push_back(talent.talent_id);
    EXPECT_EQ(held, (std::vector{2, 1, 0, 0, 0, 0}));

    EXPECT_REFUSED(me.refreshRoleTalentByPos(1, 2), "材料不足");
    me.addItem(1331, 1);
    me.addItem(1332, 2);
    for (const int grade : {1, 4}) EXPECT_REFUSED(me.refreshRoleTalentByPos(1, grade), "操作失败");
    // Talent 1 is held by position 2 and talent 2 has no weight2, so only 3 can be offered in
    // spite of the weight of 9.
    EXPECT_DONE(me.refreshRoleTalentByPos(1, 2));
    // An offer must be accepted or removed before the next reroll. Removing it does not return the
    // item, which is why two were added.
    EXPECT_REFUSED(me.refreshRoleTalentByPos(1, 2), "操作失败");
    EXPECT_DONE(me.removeRoleTalentByPos(1));
    EXPECT_REFUSED(me.replaceRoleTalentByPos(1), "操作失败");
    EXPECT_DONE(me.refreshRoleTalentByPos(1, 2) && me.replaceRoleTalentByPos(1));
    EXPECT_EQ(me.role_talent_array[1], PlyRoleTalent::Create(1, 3));
    EXPECT_EQ(me.getItemCount(1332), 0);
}

// Each refusal names the first condition not met, so the resources are supplied in the order
// asked. Unlocking leaves role_form_id alone; the form must be chosen separately.
TEST_F(Role, AFormAsksForRealmThenCoinsThenItems) {
    table("MstRoleForm", R"([{"id": 1, "need_level": 5, "cost_coin": 10, "cost_item": 2}])");
    EXPECT_REFUSED(me.unlockRoleForm(2), "已达最大等级");
    EXPECT_REFUSED(me.unlockRoleForm(1), "境界不足");
    me.level = 5;
    EXPECT_REFUSED(me.unlockRoleForm(1), "货币不足");
    me.coin = 10;
    EXPECT_REFUSED(me.unlockRoleForm(1), "材料不足");
    EXPECT_REFUSED(me.useRoleForm(1));
    me.addItem(ItemConfigId::form_item, 2);
    EXPECT_DONE(me.unlockRoleForm(1));
    EXPECT_REFUSED(me.unlockRoleForm(1));
    EXPECT_EQ(me.role_form_id, 0);
    EXPECT_DONE(me.useRoleForm(1));
    EXPECT_EQ(me.role_form_id, 1);
}

TEST_F(Role, SwordAndStarLevelsAskForItemsThenCoins) {
    for (const char* name : {"MstSwordStar", "MstSwordAdvance", "MstRoleStar"})
        table(name, R"([{"id": 1, "need_level": 1, "need_sword_level": 1, "cost_coin": 10, "cost_item_id": 7,
                         "cost_item_count": 2}])");
    EXPECT_REFUSED(me.upgradeSwordAdvance(), "条件不满足");
    EXPECT_REFUSED(me.upgradeRoleStar(), "条件不满足");
    me.level = 1;
    // The sword level comes first because the sword advance needs it at 1. The first upgrade takes
    // the item named in the row, while the other two take 1002 and 1007 whatever cost_item_id
    // says.
    for (const auto& [upgrade, item, level] : {std::tuple{&PlyPlayer::upgradeSwordLevel, Jade, &me.sword_level},
                                               {&PlyPlayer::upgradeSwordAdvance, 1002, &me.sword_advance_level},
                                               {&PlyPlayer::upgradeRoleStar, 1007, &me.role_star_level}}) {
        EXPECT_REFUSED((me.*upgrade)(), "材料不足");
        me.addItem(item, 2);
        EXPECT_REFUSED((me.*upgrade)(), "货币不足");
        me.coin = 10;
        EXPECT_DONE((me.*upgrade)());
        EXPECT_EQ(*level, 1);
        // Neither amount can fall below zero, so a sum of 0 shows that both were spent.
        EXPECT_EQ(me.getItemCount(item) + me.coin, 0);
        // There is no second row, so the upgrade ends here.
        EXPECT_REFUSED((me.*upgrade)());
    }
}

TEST_F(Role, TrainingEndsWhereAKindHasNoPriceOrValue) {
    table("MstRoleProperty", R"([{"id": 1, "attack_cost_coin": 10.0, "attack_point": 1.0, "health_cost_coin": 10.0}])");
    EXPECT_REFUSED(me.upgradeRoleProperty(1), "货币不足");
    me.coin = 15;
    // The coins would cover a price of 10, so these refusals come from the row: a price without a
    // value is not enough to train a kind.
    for (const int kind : {2, 3, 8}) EXPECT_REFUSED(me.upgradeRoleProperty(kind), "已达最大等级");
    EXPECT_DONE(me.upgradeRoleProperty(1));
    EXPECT_EQ(me.coin, 5);
    EXPECT_REFUSED(me.upgradeRoleProperty(1));
}

}  // namespace
}  // namespace wren
