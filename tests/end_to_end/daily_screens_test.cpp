// The screens that start afresh every day: the shop, the sign-in, the tasks and the online rewards.
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "player/formulas.h"
#include "support/test_player.h"

namespace wren {
namespace {

using namespace testing;

constexpr int Stone = 1005;
constexpr int Herb = 1002;
constexpr int UnknownItem = 999;

// These have the form that looksOf() returns: the label, its colour, and whether the button is
// enabled.
const std::string Unfinished = "未完成 #FFFFFFFF off";
const std::string Claimable = "可领取 #3EFF00FF on";
const std::string Claimed = "已领取 #000000FF off";

std::string element(int itemId, int count) {
    return fmt::format(R"({{"type":1,"model_id":{},"count":{}}})", itemId, count);
}

struct DailyScreens : PlayedGame {
    static constexpr int SecondsToMidnight = 20;

    // Rounds the start time up to the next multiple of a day and goes back 20 seconds. A start at
    // 100000 would become 172800 - 20 = 172780. After the extra second about 19 are left, so
    // whatever a test does before passMidnight() has to fit into them.
    void startBeforeMidnight() {
        constexpr int Day = 86400;
        enterLobby("{}", (TestStartTime / Day + 1) * Day - SecondsToMidnight);
        // The first second of a new player is a day change of its own.
        game->wait(1);
    }
    void passMidnight() { game->wait(SecondsToMidnight + 2, 10); }
    // Expects the view to be open already, since it begins by pressing its close button. Opening
    // it anew makes it show the current state of the player.
    void reopen(const std::string& key) {
        game->click(key + "/ContentRoot/CloseBtn");
        game->open(key);
    }

    static std::string looksOf(const std::string& button) {
        if (!isShown(button)) return "hidden";
        const std::string label = button + "/Text";
        return fmt::format("{} {} {}", textOf(label), colorOf(label), isEnabled(button) ? "on" : "off");
    }
    // The count is passed as text because a screen may shorten it, as the shop does with 20.00K.
    static std::string amountOf(int itemId, std::string_view count) {
        return fmt::format("{} x{}", master().getItemName(itemId), count);
    }
};

// Two goods share tab 3: one that is limited to a single purchase a day, and one whose limit of 0
// means endless. The 40010 stones pay for the limited good once on each day, which leaves 10, and
// then for one endless good at 7. The last 3 stones are too few for another. The herbs grow by 5 +
// 5 + 1 = 11.
TEST_F(DailyScreens, TheShopSellsUpToTheDaysLimit) {
    const auto good = [](int id, int tab, int limit, const std::string& cost, const std::string& reward) {
        return fmt::format(R"({{"id":{},"order_id":{},"shop_id":{},"buy_limit":{},"cost":{},"reward":{}}})", id, -id,
                           tab, limit, cost, reward);
    };
    useRows("MstShop",
            {good(3, 3, 0, element(Stone, 7), element(Herb, 1)), good(2, 3, 1, element(Stone, 20000), element(Herb, 5)),
             good(1, 1, 1, element(6001, 1), element(Stone, 1))});
    startBeforeMidnight();
    player().addItem(Stone, 40010);
    const auto herbs = player().getItemCount(Herb);
    const std::string root = "UIShop/ContentRoot/";
    // This path names a position, not a good. Until the tab is changed, cell 0 shows good 1 of the
    // first tab, and afterwards good 2.
    const std::string limited = cellOf("UIShop/ContentRoot/ShopItemList", 0) + "/";
    const std::string endless = cellOf("UIShop/ContentRoot/ShopItemList", 1) + "/";
    game->open("UIShop");
    EXPECT_EQ(textOf(limited + "Reward"), amountOf(Stone, "1"));

    game->click(root + "OpenTowerCoinBtn");
    EXPECT_EQ(looksOf(root + "OpenTowerCoinBtn"), "星云商店 #D1FF00FF on");
    EXPECT_THAT(looksOf(root + "OpenCoinBtn"), HasSubstr("#FFFFFFFF"));
    EXPECT_EQ(textOf(limited + "Cost"), amountOf(Stone, "20.00K"));
    game->click(limited + "BuyBtn");
    game->click(limited + "BuyBtn");
    EXPECT_EQ(textOf(limited + "Limit"), "1/1");
    EXPECT_FALSE(isEnabled(limited + "BuyBtn"));
    EXPECT_EQ(textOf(root + "TowerCoin"), "星云石 20010");

    passMidnight();
    game->click(root + "OpenTowerCoinBtn");
    EXPECT_EQ(textOf(limited + "Limit"), "0/1");
    game->click(limited + "BuyBtn");
    game->click(endless + "BuyBtn");
    EXPECT_FALSE(isShown(endless + "Limit"));
    EXPECT_THAT(toastsOfClick(endless + "BuyBtn"), Contains("货币不足"));
    EXPECT_EQ(textOf(root + "TowerCoin"), "星云石 3");
    EXPECT_EQ(player().getItemCount(Herb), herbs + 11);
}

// Day n pays n * 1000 stones, so an amount tells which day was paid. The player starts with 28
// days claimed, takes day 29, and has to wait for midnight before day 30 appears. With all thirty
// claimed the list starts over without marks, yet day 1 stays hidden because today's reward is
// already taken.
TEST_F(DailyScreens, SigningInPaysWhatItShowsOnceADayAndStartsOverAfterDayThirty) {
    std::vector<std::string> days;
    for (int day = 1; day <= PlyPlayer::SignCycleDays; ++day)
        days.push_back(fmt::format(R"({{"id":{},"desc":"","forver_desc":"","reward":[{}],"forver_reward":[]}})", day,
                                   element(Stone, day * 1000)));
    useRows("MstSign", days);
    startBeforeMidnight();
    // The artifacts must be in place before the payout is computed, as they raise it. The
    // assertion below makes sure that they do, or the test could not tell the raised amount from
    // the plain 29000.
    player().artifact_array = makeRichPlayer().artifact_array;
    player().sign_reward_count = 28;
    const BigInt paid = player().getSignRewardCount(29000);
    ASSERT_GT(paid, 29000);
    const auto day = [](int number) { return cellOf("UISign/ContentRoot/SignList", number - 1) + "/"; };
    game->open("UISign");
    EXPECT_EQ(looksOf(day(28) + "RewardBtn"), Claimed);
    EXPECT_EQ(looksOf(day(29) + "RewardBtn"), Claimable);
    EXPECT_FALSE(isShown(day(29) + "Mask"));
    EXPECT_EQ(textOf(day(29) + "RewardName"), amountOf(Stone, paid.toString()));

    game->click(day(29) + "RewardBtn");
    game->click(day(29) + "RewardBtn");
    EXPECT_EQ(paid, player().getItemCount(Stone));
    EXPECT_EQ(looksOf(day(29) + "RewardBtn"), Claimed);
    EXPECT_TRUE(isShown(day(29) + "Mask"));
    reopen("UISign");
    EXPECT_EQ(looksOf(day(30) + "RewardBtn"), "hidden");

    passMidnight();
    reopen("UISign");
    game->click(day(30) + "RewardBtn");
    EXPECT_EQ(player().sign_reward_count, 30);
    reopen("UISign");
    EXPECT_EQ(looksOf(day(1) + "RewardBtn"), "hidden");
    EXPECT_FALSE(isShown(day(29) + "Mask"));
}

TEST_F(DailyScreens, ATaskIsFinishedByPlayClaimedOnceAndResetAtMidnight) {
    const auto task = [](int id, int list, const std::string& reward) {
        return fmt::format(R"({{"id":{},"task_type":{},"order_id":1,"name":"抽奖","tips":"","finish_type":4,)"
                           R"("reward":[{}],"param":{{"param1":10}}}})",
                           id, list, reward);
    };
    // The screen opens on list 1, so task 2 is in cell 0 and task 3 in cell 1, while task 1
    // belongs to the other list. Task 3 has no reward and must show an empty text.
    useRows("MstTask", {task(1, 2, element(Herb, 1)), task(2, 1, element(Stone, 20000)), task(3, 1, "")});
    startBeforeMidnight();
    // Gives the player exactly the price of ten draws, which is also what the task asks for. The
    // lottery is closed before UITask is reopened, so UITask has to be open when this is called.
    const auto drawTen = [&] {
        player().diamond = lotteryPrice(10);
        game->open("UILottery");
        game->click("UILottery/ContentRoot/Panel1/LotteryTenBtn");
        game->close("UILottery");
        reopen("UITask");
    };
    const std::string draws = cellOf("UITask/ContentRoot/TaskList", 0) + "/";
    game->open("UITask");
    EXPECT_EQ(looksOf(draws + "GetRewardBtn"), Unfinished);
    EXPECT_EQ(textOf(draws + "Reward"), amountOf(Stone, "20000"));
    EXPECT_EQ(textOf(cellOf("UITask/ContentRoot/TaskList", 1, "Reward")), "");

    drawTen();
    EXPECT_EQ(textOf(draws + "Progress"), "抽奖(10/10)");
    EXPECT_EQ(looksOf(draws + "GetRewardBtn"), Claimable);
    game->click(draws + "GetRewardBtn");
    game->click(draws + "GetRewardBtn");
    EXPECT_EQ(looksOf(draws + "GetRewardBtn"), Claimed);
    EXPECT_EQ(player().getItemCount(Stone), 20000);

    passMidnight();
    reopen("UITask");
    EXPECT_EQ(textOf(draws + "Progress"), "抽奖(0/10)");
    EXPECT_EQ(looksOf(draws + "GetRewardBtn"), Unfinished);
    drawTen();
    game->click(draws + "GetRewardBtn");
    EXPECT_EQ(player().getItemCount(Stone), 40000) << "the new day pays the task again";
}

// The screen is opened once and never reopened, so the changes seen here come from its own
// updates. One second takes the online time from 599 to the required 600, and midnight sets the
// button back to unfinished. The second reward pays an item without a name, whose reward text must
// stay empty while the rest of its row is still drawn.
TEST_F(DailyScreens, OnlineRewardsFollowTheClockWhileTheScreenIsOpen) {
    const auto reward = [](int id, const std::string& elements) {
        return fmt::format(R"({{"id":{},"time":600,"reward_desc":"","reward_array":[{}]}})", id, elements);
    };
    useRows("MstOnlineReward", {reward(1, element(Stone, 4)), reward(2, element(UnknownItem, 1))});
    startBeforeMidnight();
    player().daily_online_time = 599;
    const std::string button = cellOf("UIOnlineReward/ContentRoot/OnlineRewardList", 0, "GetRewardBtn");
    const std::string unknown = cellOf("UIOnlineReward/ContentRoot/OnlineRewardList", 1) + "/";
    game->open("UIOnlineReward");
    EXPECT_EQ(looksOf(button), Unfinished);

    game->wait(1.1);
    EXPECT_EQ(textOf("UIOnlineReward/ContentRoot/OnlineTime"), "今日累计在线 600秒");
    EXPECT_EQ(looksOf(button), Claimable);
    game->click(button);
    // The second press must not pay again: the stones stay at 4.
    game->click(button);
    EXPECT_EQ(looksOf(button), Claimed);
    EXPECT_EQ(player().getItemCount(Stone), 4);
    EXPECT_EQ(textOf(unknown + "Time"), "600秒");
    EXPECT_EQ(textOf(unknown + "Reward"), "");
    EXPECT_EQ(textOf(unknown + "GetRewardBtn/Text"), "领取");

    passMidnight();
    EXPECT_EQ(looksOf(button), Unfinished);
    player().daily_online_time = 599;
    game->wait(1.1);
    game->click(button);
    EXPECT_EQ(player().getItemCount(Stone), 8) << "the new day pays the reward again";
}

}  // namespace
}  // namespace wren
