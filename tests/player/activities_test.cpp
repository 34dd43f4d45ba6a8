/*
 * Checks the player's daily and paid offers: adverts, one-time rewards, signing in, the shop, the
 * gold finger, the lottery and hero recruiting. Tests fill the tables that a rule reads, set the
 * purse and the counters close to a limit, call the rule through EXPECT_DONE or EXPECT_REFUSED and
 * read the player back. Queued rolls fix the random outcomes in the order in which the rules draw
 * them, so calls that use them cannot be reordered freely.
 */
#include "player/formulas.h"
#include "player_fixture.h"

namespace wren {
namespace {

struct Activities : PlayerFixture {
    DropList prizes;

    void ownArtifact(int type, int value) {
        table("MstArtifact", fmt::format(R"([{{"id": 7, "type": {}, "value": {}}}])", type, value));
        me.artifact_array[Jade] = {Jade, 1};
    }
};

TEST_F(Activities, AdvertsPayMoreOverALifetimeAndFiftyTimesADay) {
    ownArtifact(ArtifactType::double_advert, 3000);
    // Two adverts are left of the day's fifty: 48 becomes 50, and the third call is refused.
    me.advertise_info = {.watch_count = 48, .total_watch_count = 37};
    random->rolls = {3001, 1, 3000};
    EXPECT_DONE(me.getAdvertiseReward(true));
    EXPECT_EQ(me.diamond, 115);
    EXPECT_EQ(me.advertise_info.cd_time, 0);
    EXPECT_DONE(me.getAdvertiseReward(false));
    // The second advert pays double, 2 * 115, and passing false sets cd_time 15 past the start
    // time, where true left it at 0.
    EXPECT_EQ(me.diamond, 115 + 230);
    EXPECT_EQ(me.advertise_info, (PlyAdvertiseInfo{50, TestStartTime + 15, 39}));
    EXPECT_REFUSED(me.getAdvertiseReward(true));
}

TEST_F(Activities, EarnedRewardsAreClaimedOnce) {
    // One row serves three tables, and rewards of 1, 10 and 100 let the sum of 111 show that each
    // was paid exactly once.
    for (const char* name : {"MstParam", "MstAccumulativeAdvertise", "MstOnlineReward"})
        table(name, R"([{"id": 1, "need_count": 1, "time": 60, "first_reward": [{"type": 1, "model_id": 7, "count": 1}],
            "reward": [{"type": 1, "model_id": 7, "count": 10}], "reward_array": [{"type": 1, "model_id": 7, "count": 100}]}])");
    // One second short of the row's 60, which is itself enough.
    me.daily_online_time = 59;
    EXPECT_REFUSED(me.getFirstReward());
    EXPECT_REFUSED(me.getAccumulativeAdvertiseReward(1), "条件不满足");
    EXPECT_REFUSED(me.getOnlineReward(1), "条件不满足");

    me.daily_online_time = 60;
    me.advertise_info = {.watch_count = 1, .total_watch_count = 1};
    EXPECT_DONE(me.getFirstReward() && me.getAccumulativeAdvertiseReward(1) && me.getOnlineReward(1) &&
                me.getTapReward());
    // With || the next claim is tried whenever one fails, so a single success among the four would
    // fail the check.
    EXPECT_REFUSED(me.getFirstReward() || me.getAccumulativeAdvertiseReward(1) || me.getOnlineReward(1) ||
                   me.getTapReward());
    EXPECT_EQ(me.getItemCount(Jade), 111);
    EXPECT_EQ(me.diamond, 3000);
    EXPECT_EQ(me.getItemCount(403005), 10);

    me.useActiveCode("VIP");
    // Entering a code again leaves one entry in the array, and codes differ by case.
    me.useActiveCode("VIP");
    EXPECT_EQ(me.active_code_array, Texts{"VIP"});
    EXPECT_TRUE(!me.canUseActiveCode("VIP") && me.canUseActiveCode("vip"));
}

TEST_F(Activities, SigningInPaysTheFirstRewardOfThirtyDaysInTurn) {
    table("MstSign",
          R"([{"id": 30, "reward": [{"type": 1, "model_id": 7, "count": 10}, {"type": 1, "model_id": 8, "count": 1}]},
                         {"id": 1, "reward": [{"type": 1, "model_id": 6000, "count": 4}]}, {"id": 2}])");
    ownArtifact(ArtifactType::sign_reward, 2500);
    me.sign_reward_count = 29;
    for (int day = 0; day < 2; ++day) {
        EXPECT_DONE(me.signReward());
        EXPECT_REFUSED(me.signReward());
        me.onCrossDay();
    }
    // Day 30 pays only its first reward, 10 * 1.25 = 12.5 cut to 12. The count then starts over at
    // row 1, whose 4 diamonds become 5.
    EXPECT_EQ(me.item_array, (OrderedMap<int, PlyItem>{{Jade, {Jade, 12}}}));
    EXPECT_EQ(me.diamond, 5);
    // The loop has already crossed into a new day, so the refusal comes from row 2, which has no
    // reward.
    EXPECT_REFUSED(me.signReward());
}

TEST_F(Activities, TheShopSellsNoMoreThanTheDailyLimit) {
    const std::string good =
        R"("cost": {"type": 1, "model_id": 6001, "count": 10}, "reward": {"type": 1, "model_id": 7, "count": 2})";
    table("MstShop", fmt::format(R"([{{"id": 1, "buy_limit": 3, {0}}}, {{"id": 2, {0}}}])", good));
    me.coin = 100;
    // The second purchase asks for 5 and gets the one left of 3. That makes 30 coins spent, and
    // the 70 that remain buy 7 of the other good but not 8.
    EXPECT_DONE(me.buyShopItem(1, 2) && me.buyShopItem(1, 5));
    EXPECT_REFUSED(me.buyShopItem(1, 1), "次数不足");
    EXPECT_REFUSED(me.buyShopItem(2, -1), "次数不足");
    EXPECT_REFUSED(me.buyShopItem(2, 8), "货币不足");
    EXPECT_DONE(me.buyShopItem(2, 7));
    EXPECT_EQ(me.getItemCount(Jade), 20);
    EXPECT_EQ(me.history_shop_buy_count, 10);
    // Good 2 leaves buy_limit at zero, which means no limit, and its purchases get no entry in
    // this array.
    EXPECT_FALSE(me.shop_item_array.contains(2));
}

TEST_F(Activities, TheGoldFingerGrantsOnlyWhatIsPaidInFull) {
    table("MstGoldFinger",
          R"([{"id": 1, "cost_item_id": 999, "cost_count": 1}, {"id": 2, "cost_item_id": 6001, "cost_count": 6,
        "cost_coin": 6, "random_reward_array": [{"type": 1, "model_id": 7, "rate": 5000, "count": 1}]}])");
    // The fixture's item table has no row 999, so adding one does not let finger 1 be paid.
    me.addItem(999, 1);
    EXPECT_REFUSED(me.buyGoldFingerReward(1, 1), "材料不足");
    // Finger 2 asks for 6 coins as an item and 6 more as cost_coin. Three cost 36, one above the
    // purse, though either half alone, 18, would fit; two cost 24 and leave 11.
    me.coin = 35;
    EXPECT_REFUSED(me.buyGoldFingerReward(2, 3), "货币不足");
    EXPECT_REFUSED(me.buyGoldFingerReward(2, -1));
    // A roll within the rate of 5000 wins: the first try gives a Jade, and the second is paid for
    // but gives nothing.
    random->rolls = {1, 9000};
    EXPECT_DONE(me.buyGoldFingerReward(2, 2));
    EXPECT_EQ(me.coin, 11);
    EXPECT_EQ(me.getItemCount(Jade), 1);
    EXPECT_EQ(me.history_finger_count_2, 2);
}

TEST_F(Activities, TheLotteryDrawsByTheWeightsOfItsLevel) {
    table("MstLottery", R"([
        {"id": 1, "group": 2, "lib_type": 1, "item_type": 1, "item_id": 7, "item_count": 1, "quality": 1, "weight1": 1},
        {"id": 2, "group": 2, "lib_type": 1, "item_type": 1, "item_id": 8, "item_count": 3, "quality": 4, "weight1": 1, "weight2": 5}])");
    table("MstLotteryLevel", R"([{"id": 1, "need_count": 2}, {"id": 2, "need_count": 1}])");
    // From 30 draws on, a draw costs 45 instead of 50, so 30 draws are cheaper than 29.
    for (const auto& [count, price] : {std::pair{10, 500}, {29, 1450}, {30, 1350}, {100, 4500}})
        EXPECT_EQ(lotteryPrice(count), price);
    EXPECT_THAT(me.getLotteryWeightArray(2, 1, 2),
                testing::AllOf(testing::SizeIs(7), testing::Contains(std::pair(4, 5))));

    me.diamond = 200;
    EXPECT_REFUSED(me.beginLottery(2, 5, prizes), "货币不足");
    EXPECT_REFUSED(me.beginLottery(2, -1, prizes) || me.beginLottery(1, 1, prizes));
    // Both rows weigh 1 at level 1, so a roll of 2 picks the second row and a roll of 1 the first.
    random->rolls = {2, 1, 2};
    EXPECT_DONE(me.beginLottery(2, 3, prizes));
    EXPECT_EQ(takeToasts(), Texts{});
    EXPECT_EQ(prizes, (DropList{{1, 8, 3}, {1, Jade, 1}, {1, 8, 3}}));
    EXPECT_EQ(me.getItemCount(8), 6);
    EXPECT_EQ(me.diamond, 50);
    // Level 1 needs 2 draws, so the third counts as the first at level 2, while the group's own
    // record keeps 3.
    EXPECT_EQ(std::tuple(me.lottery_level_array[2], me.lottery_level_count_array[2], me.lottery_count_record_2),
              std::tuple(2, 1, 3));

    me.lottery_level_array[2] = 11;
    // The 50 diamonds left would pay for one draw, so it is the level that is refused.
    EXPECT_REFUSED(me.beginLottery(2, 1, prizes));
}

TEST_F(Activities, EveryTenthRecruitComesFromTheRarePool) {
    const std::string common =
        R"({"id": 1, "group": 1, "lib_type": 1, "item_type": 1, "item_id": 7, "item_count": 1, "weight": 1})";
    table("MstHeroRecruit", "[" + common + "]");
    me.hero_recruit_record = 8;
    me.diamond = 30;
    EXPECT_REFUSED(me.beginHeroRecruit(1, 3, prizes), "材料不足");
    EXPECT_REFUSED(me.buyHeroRecruitItem(4), "货币不足");
    EXPECT_REFUSED(me.buyHeroRecruitItem(-4) || me.beginHeroRecruit(1, -1, prizes));
    EXPECT_DONE(me.buyHeroRecruitItem(3));
    // Recruits 9 to 11 include the tenth, and the table has no row of lib_type 2 yet. The whole
    // batch is refused before a prize is given or an item is taken.
    EXPECT_REFUSED(me.beginHeroRecruit(1, 3, prizes));
    EXPECT_TRUE(prizes.empty());

    table("MstHeroRecruit",
          "[" + common +
              R"(, {"id": 2, "group": 1, "lib_type": 2, "item_type": 1, "item_id": 8, "item_count": 5, "weight": 1}])");
    EXPECT_DONE(me.beginHeroRecruit(1, 3, prizes));
    EXPECT_EQ(prizes, (DropList{{1, Jade, 1}, {1, 8, 5}, {1, Jade, 1}}));
    EXPECT_EQ(me.hero_recruit_record, 11);
    // A sum of zero shows that both are spent: the 30 diamonds, and the three items bought for 10
    // each.
    EXPECT_EQ(me.getItemCount(PlyPlayer::RecruitItemId) + me.diamond, 0);
}

TEST_F(Activities, TheDiamondHeroIsSoldOnceADay) {
    me.diamond = 999;
    EXPECT_REFUSED(me.buyDailyDiamondHero(), "货币不足");
    me.diamond = 2000;
    random->rolls = {25};
    EXPECT_DONE(me.buyDailyDiamondHero());
    EXPECT_EQ(me.getItemCount(60025), 50);
    EXPECT_EQ(me.diamond, 1000);
    // The 1000 diamonds left would buy another, so the daily limit is what refuses.
    EXPECT_REFUSED(me.buyDailyDiamondHero(), "次数不足");
}

}  // namespace
}  // namespace wren
