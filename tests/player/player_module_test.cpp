/*
 * Steps the player module's update calls by hand and checks what reaches the player, the toasts
 * and the recorded links. Elapsed time is therefore just the number of calls made. Tables,
 * scripted rolls and the player come from PlayerFixture, and rolls are queued before the call that
 * draws them.
 */
#include "player/player_module.h"

#include "player_fixture.h"

namespace wren {
namespace {

struct Module : PlayerFixture {
    PlayerModule& module = PlayerModule::Instance();
};

// Incomes are compared only after two steps of 0.06 s, so the lone 10 gives no notice. The figures
// follow the level squared: 100 at level 10, 81 at 9 and 121 at 11, hence a drop of 19 and then a
// rise of 40.
TEST_F(Module, ChangesOfIncomeCloseTogetherGiveOneNotice) {
    table("MstHero", R"([{"id": 60001, "base_attack": 1}])");
    const auto noticesAfter = [this](std::initializer_list<int> levels) {
        for (const int level : levels) {
            me.hero_array[Hero].level = level;
            me.recalculate(true);
            module.onUpdate(0.06F);
        }
        return takeToasts();
    };
    EXPECT_THAT(noticesAfter({10, 10}), testing::SizeIs(1));
    EXPECT_EQ(noticesAfter({12, 9}), Texts{"<color=#FF1100>收益降低  19/S</color>"});
    EXPECT_EQ(noticesAfter({12, 9}), Texts{});
    EXPECT_EQ(noticesAfter({10}), Texts{});
    EXPECT_EQ(noticesAfter({11}), Texts{"<color=#4EFF00>收益提高  40/S</color>"});
}

TEST_F(Module, AMinuteBringsSixSaveRequestsAndTwoReports) {
    me.checkOnCrossDay();
    me.checkHookReward();
    // The count starts after the two checks, so that a save they ask for is not among the six.
    saveRequests = 0;
    for (int second = 0; second < 60; ++second) module.onUpdateSecond();
    EXPECT_EQ(saveRequests, 6);
    EXPECT_EQ(links.calls, Texts(2, "rank"));
    EXPECT_EQ(me.daily_online_time, 60);
    EXPECT_EQ(me.history_online_time, 60);
}

TEST_F(Module, AnAdvertIsPlayedSkippedOrIgnoredByTheSwitches) {
    data.gameInfo.open_ad = 2;
    module.PlayAd(AdType::diamonds, true);
    data.gameInfo.open_ad = 1;
    data.gameInfo.tapad_percent = 2500;
    // The roll 2501 exceeds the limit of 2500 and plays the plain advert, while 2500 still goes to
    // the store's.
    random->rolls = {2501, 2500};
    module.PlayAd(AdType::diamonds, false);
    module.PlayAd(AdType::energy_buff, false);
    EXPECT_EQ(me.diamond, 0);

    module.PlayAd(AdType::diamonds, true);
    // With this flag the rewards come without an advert, so links.calls gains no entry.
    data.adInfo.flag = 1;
    me.hook_reward_count = 100;
    module.PlayAd(AdType::hook_reward, false);
    module.PlayAd(AdType::energy_buff, false);
    EXPECT_EQ(me.diamond, 103);
    EXPECT_TRUE(me.isEnergyBuffActive());
    EXPECT_EQ(links.calls, (Texts{"ad 1", "store ad 3"}));

    const PlayerState before = me;
    module.WatchAdSuccess(false, "第四种", 4);
    EXPECT_TRUE(me == before);
    EXPECT_EQ(log.count("WatchAdSuccess 第四种"), 1);
}

TEST_F(Module, ATaskStopsAtItsTargetAndPaysOnce) {
    table("MstTask", R"([
        {"id": 1, "finish_type": 1, "param": {"param1": 1000}, "reward": [{"type": 1, "model_id": 6000, "count": 4}]},
        {"id": 2, "finish_type": 2, "param": {"param1": 9}}, {"id": 3, "finish_type": 5, "param": {"param1": 1}}])");
    me.addCoin(900);
    EXPECT_REFUSED(me.getTaskReward(1));
    // 900 + 500 is cut to the target of 1000. The 4 units the task then pays move the second task
    // to 4.
    me.addCoin(500);
    me.addCoin(500);
    EXPECT_DONE(me.getTaskReward(1));
    EXPECT_REFUSED(me.getTaskReward(1));
    module.doTask(TaskType::pass_map_level, 3);
    EXPECT_EQ(me.task_array, (OrderedMap<int, PlyTask>{{1, {1, 1, 1000, 2}}, {2, {2, 2, 4, 0}}, {3, {3, 5, 0, 0}}}));
}

}  // namespace
}  // namespace wren
