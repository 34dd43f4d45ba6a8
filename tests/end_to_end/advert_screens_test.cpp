/*
 * Drives the screens that reward watching adverts, along with the review reward and the shop on
 * the advert screen. Each test launches a game with its own local server settings, opens one
 * screen, sets the player's counters directly and reads the result from labels, toasts and
 * holdings. Waits stand for the length of the video and of the cool-down, so their sizes matter.
 */
#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/played_game.h"
#include "screens/lobby/accumulative_advertise_cell.h"

namespace wren {
namespace {

using testing::ElementsAre;

struct AdvertScreens : PlayedGame {
    void openOnly(const std::string& key, const std::string& switches = "{}") {
        launch(R"({"local_server":)" + switches + "}");
        game->wait(0.2);
        game->open(key);
        // Later paths are built on this prefix, so openOnly has to come before press. Calling it
        // again in the same test launches the game anew.
        root = key + "/ContentRoot/";
    }
    std::vector<std::string> press(const std::string& button) { return toastsOfClick(root + button); }
    static PlyAdvertiseInfo& info() { return player().advertise_info; }

    std::string root;
};

TEST_F(AdvertScreens, AnAdvertPaysDiamondsAndThenCoolsDown) {
    openOnly("UIAdvertise");
    // One short of 20, so this advert is the one that the label for the extra reward speaks of.
    info().total_watch_count = 19;
    const BigInt diamonds = player().diamond;
    press("WatchAdvertiseBtn");
    EXPECT_THROW(game->click(root + "MaskBtn"), std::exception) << "the card covers everything";
    // The reward comes between 4.5 and 5 seconds after the press, so leaving earlier would pay
    // nothing.
    game->wait(4.5);
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_EQ(textOf(root + "WatchRewardTips"), "获得105钻石");

    game->wait(0.5);
    EXPECT_EQ(player().diamond, diamonds + 105);
    EXPECT_EQ(textOf(root + "AdvertiseCount"), "今日剩余：49/50(20次后自动跳过)");
    EXPECT_EQ(textOf(root + "ExtraRewardDiamond"), "累计观看 20 次，额外钻石 +10");
    game->wait(10);
    // Ten seconds after the reward 5 are left, so the cool-down ends about 15 seconds after it.
    EXPECT_THAT(press("WatchAdvertiseBtn"), ElementsAre("广告冷却中 5秒"));
}

TEST_F(AdvertScreens, TheVideoIsSkippedAfterTwentyADayOrByAWaiver) {
    openOnly("UIAdvertise");
    info().watch_count = 20;
    // Thirty presses without a wait take the count from 20 to 50. A video or a cool-down would
    // have stopped them, and the next press meets the daily limit.
    for (int i = 0; i < 30; ++i) press("WatchAdvertiseBtn");
    EXPECT_EQ(info().watch_count, 50);
    EXPECT_THAT(press("WatchAdvertiseBtn"), ElementsAre("次数不足"));

    openOnly("UIEnergy", R"({"flag": 1})");
    // Again no wait: with the flag set the buff is granted at once, though nothing has been
    // watched.
    press("GetRewardBtn");
    EXPECT_EQ(info().energy_buff_watch_flag, 1);
}

TEST_F(AdvertScreens, SellsStonesAndTheDailyPackAlsoWithAdvertsOff) {
    openOnly("UIAdvertise", R"({"open_ad": 0})");
    EXPECT_THAT(press("WatchAdvertiseBtn"), ElementsAre("广告暂未开放"));
    for (const char* button :
         {"BuyHeroRecruitItemBtn1", "BuyHeroRecruitItemBtn2", "BuyHeroRecruitItemBtn3", "BuyDailyDiamondHeroBtn"}) {
        // The player gets exactly the price on the button, so ending at zero proves that the label
        // and the charge agree.
        player().diamond = std::stoi(textOf(root + button + "/Text"));
        EXPECT_THAT(press(button), ElementsAre(testing::StartsWith("获得"))) << button;
        EXPECT_EQ(player().diamond, 0) << button << " costs what it says";
    }
    EXPECT_EQ(textOf(root + "DailyDiamondHeroCount"), "今日剩余购买次数 0/1");
}

TEST_F(AdvertScreens, AnAdvertStartsTheEnergyBuffOnceADay) {
    openOnly("UIEnergy");
    EXPECT_EQ(textOf(root + "EndTime"), "");
    press("GetRewardBtn");
    game->wait(8);
    // The buff lasts a day and begins when the video ends, so about 3 of the 8 seconds are gone.
    // The prefix accepts 23:59:50 to 23:59:59.
    EXPECT_THAT(textOf(root + "EndTime"), testing::StartsWith("23:59:5"));
    EXPECT_EQ(textOf(root + "GetRewardBtn/Text"), "今日已看过");
    EXPECT_THAT(press("GetRewardBtn"), ElementsAre("今日已看过"));
}

TEST_F(AdvertScreens, AnAdvertTriplesTheIdleReward) {
    openOnly("UIMapReward");
    const auto gainFrom = [this](const char* button) {
        const BigInt before = player().diamond;
        // Both buttons start from the same stored count, so the two gains can be compared. The
        // wait outlasts the video and is the same for the plain button.
        player().hook_reward_count = 1000;
        press(button);
        game->wait(5.2);
        return player().diamond - before;
    };
    const BigInt plain = gainFrom("GetRewardBtn");
    // Without this, two gains of nothing would satisfy the comparison below.
    EXPECT_GT(plain, 0);
    EXPECT_EQ(gainFrom("WatchAdvertiseBtn"), plain * 3);
}

TEST_F(AdvertScreens, AReviewPaysOnce) {
    openOnly("UITapReward", R"({"tap_game_id": "9", "tap_game_url": "https://store.example/game"})");
    const BigInt diamonds = player().diamond;
    const auto label = [this] { return textOf(root + "GetRewardBtn/Text"); };
    EXPECT_EQ(label(), "前往");
    press("GetRewardBtn");
    EXPECT_THAT(game->openedUrls(), ElementsAre("https://store.example/game?review=9"));
    game->wait(1.1);
    EXPECT_EQ(label(), "领取");
    // The second press finds the reward taken, so 3000 is paid once.
    for (int i = 0; i < 2; ++i) press("GetRewardBtn");
    game->wait(1.1);
    EXPECT_EQ(label(), "已领取");
    EXPECT_EQ(player().diamond, diamonds + 3000);
}

TEST_F(AdvertScreens, AMilestoneCellShowsItsThreeStates) {
    openOnly("UIAccumulativeAdvertise");
    const int need = master().getAccumulativeAdvertise(1)->need_count;
    const auto cell = std::make_shared<AccumulativeAdvertiseCell>(1);
    // The cell is tested without its list, placed straight into the open screen and refreshed by
    // hand.
    cell->Init(widgetAt("UIAccumulativeAdvertise"));
    const auto labelAt = [&](int watched) {
        info().watch_count = watched;
        cell->onRefresh();
        return UIUtil::FindText(*cell->gameObject, "GetRewardBtn/Text").text();
    };
    // One below the needed count and the count itself pin the exact border.
    EXPECT_EQ(labelAt(need - 1), "未完成");
    EXPECT_EQ(labelAt(need), "可领取");
    // A claimed milestone stays claimed although the count would still allow it.
    player().accumulative_advertise_array = {1};
    EXPECT_EQ(labelAt(need), "已领取");
}

}  // namespace
}  // namespace wren
