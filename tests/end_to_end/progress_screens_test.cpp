/*
 * Opens the screens that show progress and rewards, sets the player's fields to chosen edge cases,
 * and checks texts, colours and payouts. The fixture enters the lobby and remembers one current
 * screen, to which its short paths, reads and presses refer. Since the battle goes on behind the
 * screens, payouts are measured in currencies or at moments that it does not disturb. Toasts are
 * taken per press, so a refusal is checked together with the money that must not move.
 */
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "screens/lobby/offline_view.h"
#include "ui/ui_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace testing;

struct ProgressScreens : PlayedGame {
    ProgressScreens() { enterLobby(); }

    // The paths below are under this screen's ContentRoot.
    void open(const std::string& screen) {
        // Only one test screen is kept open at a time. One that has already closed itself, as
        // after a confirmed press, is not closed again.
        if (!key.empty() && isOpen()) game->close(key);
        game->open(key = screen);
    }
    bool isOpen() const { return UIManager::Instance().getUIView(key) != nullptr; }
    std::string at(const std::string& path) const { return key + "/ContentRoot/" + path; }
    std::string read(const std::string& path) const { return textOf(at(path)); }
    std::vector<std::string> press(const std::string& path) { return toastsOfClick(at(path)); }

    // Map ids start at 1 and list cells at 0.
    static std::string mapTab(int id) { return cellOf("ContentPanel/MapPanel/MenuList", id - 1, "ChooseBtn"); }
    static std::string mapLevel(int level) { return cellOf("ContentPanel/LevelPanel/LevelList", level - 1) + "/"; }

    // The current screen. Usually open() sets it; a test sets it by hand when the game brings the
    // screen up on its own.
    std::string key;
};

TEST_F(ProgressScreens, OfflineIncomeShowsWhatWasPaidUntilItIsConfirmed) {
    key = "UIOffline";
    // Below a minute the text counts seconds, above it whole minutes rounded down, so 119 seconds
    // are 1 minute. 50000 seconds would be 833 minutes and are capped at 720.
    const std::pair<int, const char*> cases[] = {{59, "59秒"}, {60, "1分钟"}, {119, "1分钟"}, {50000, "720分钟"}};
    for (const auto& [seconds, shown] : cases) {
        player().coin = 0;
        player().offline_time = seconds;
        player().getOfflineReward();
        // Read before the wait, so that coins earned by the battle meanwhile do not mix with the
        // payout.
        const BigInt paid = player().coin;
        game->wait(0.1);
        EXPECT_EQ(read("OfflineTime"), shown);
        EXPECT_EQ(read("RewardCoin"), CommonUtil::FormatNumber(paid));
        // A press beside the window must not dismiss the news; only the confirm button does.
        press("MaskBtn");
        ASSERT_TRUE(isOpen());
        press("ConfirmBtn");
        ASSERT_FALSE(isOpen());
    }

    open("UIOffline");
    EXPECT_EQ(read("OfflineTime"), "0秒") << "the news is told once";
    EXPECT_EQ(read("RewardCoin"), "0");
}

TEST_F(ProgressScreens, OfflineRewardListPutsCoinsAndExperienceBeforeTheItems) {
    open("UIOffline");
    EXPECT_FALSE(isShown(at("OfflineRewardList")));
    auto& view = static_cast<UIOfflineView&>(*UIManager::Instance().getUIView(key));
    // Fills the view directly, as drops from a real absence would not be known in advance.
    view.rewardCoin = 20000;
    view.finalDropArray = {{ItemConfigId::skill_item, 9}, {999, 1}, {ItemConfigId::sword, 3}};
    view.initOfflineRewardList();

    const auto name = [](int id) { return master().getItemName(id); };
    // Coins and experience lead, the latter even at 0. The items follow in another order than they
    // were given, and 999 shows an empty name instead of breaking the list.
    const std::string expected[] = {name(ItemConfigId::coin) + " x20.00K", name(ItemConfigId::exp) + " x0", "",
                                    name(ItemConfigId::sword) + " x3", name(ItemConfigId::skill_item) + " x9"};
    for (int index = 0; const auto& text : expected)
        EXPECT_EQ(read(cellOf("OfflineRewardList", index++, "ItemName")), text);
}

TEST_F(ProgressScreens, HistoryFollowsTheCountersAndTheLocalCalendar) {
    PlyPlayer& me = player();
    open("UIHistoryRecord");
    EXPECT_EQ(read("CreateTime/CreateTime"), "2026年3月10日");

    // The pairs hold references to the player's own counters, so the loop below writes into the
    // player.
    const std::pair<std::string, int&> counters[] = {
        {"KillMonster", me.history_kill_monster},
        {"AdvertiseCount", me.history_advertise_count},
        {"LotteryCount", me.history_lottery_count},
        {"ShopBuyCount", me.history_shop_buy_count},
        {"EquipCount", me.history_equip_count},
        {"SignCount", me.sign_reward_count},
        {"ChallengeCount", me.history_challenge_count},
        {"TowerCount", me.tower_level},
        {"ArtifactLevel", me.artifact_array[master().MstArtifactDict.begin()->first].level}};
    // Nine different values, from 20001 up, reveal a label wired to the wrong counter. They are
    // also large enough that a shortened form such as 20.00K would fail.
    for (int value = 20000; const auto& [name, counter] : counters) counter = ++value;
    // The four add up to 4000000002, beyond the 2147483647 that a 32-bit int can hold.
    me.history_finger_count_1 = me.history_finger_count_2 = 1'000'000'000;
    me.history_finger_count_3 = me.history_finger_count_4 = 1'000'000'001;
    // Time 0 is midnight UTC on 1 January 1970. Five hours behind, as EST5 sets it, that is still
    // the evening of 31 December 1969.
    me.create_time = 0;
    setTimeZone("EST5");
    game->wait(1.1);

    for (const auto& [name, counter] : counters) EXPECT_EQ(read(name + "/" + name), std::to_string(counter));
    EXPECT_EQ(read("FingerCount1/FingerCount1"), "4000000002");
    EXPECT_EQ(read("CreateTime/CreateTime"), "1969年12月31日");
}

TEST_F(ProgressScreens, MapMarksThePassedLevelsAndMovesTheBattle) {
    player().choose_map_id = player().pass_max_map_id = 2;
    // On the furthest map, levels up to this one are marked as finished and the next is not.
    player().pass_max_map_level = 5;
    open("UIMap");
    EXPECT_EQ(read(mapTab(2) + "/Text"), master().getMap(2)->map_name);
    EXPECT_TRUE(isShown(at(mapLevel(5) + "FinishState")));
    EXPECT_FALSE(isShown(at(mapLevel(6) + "FinishState")));

    EXPECT_THAT(press(mapTab(3)), ElementsAre("请先通关上一地图的最大层数"));
    // A refused tab does not take the selection: the highlight stays on map 2.
    EXPECT_EQ(colorOf(at(mapTab(2))), "#E5FF00FF");
    press(mapTab(1));
    EXPECT_EQ(colorOf(at(mapTab(1) + "/Text")), "#FFFE5DFF");
    EXPECT_EQ(colorOf(at(mapTab(2))), "#FFFFFFFF");

    // Map 1 lies below the furthest map, so even its last level counts as passed.
    const int last = master().getMap(1)->level_range;
    EXPECT_EQ(read(mapLevel(last) + "LevelName"), fmt::format("第{}层", last));
    EXPECT_TRUE(isShown(at(mapLevel(last) + "FinishState")));
    press(mapLevel(last) + "EnterBtn");
    // Entering a level moves both the map and the level of the battle.
    EXPECT_EQ(player().choose_map_id, 1);
    EXPECT_EQ(player().choose_map_level, last);
}

TEST_F(ProgressScreens, MapListsNoLevelsForAPlayerBeyondTheUnlockedMaps) {
    // The chosen map is itself locked, so the refusal comes on opening, with no tab pressed. The
    // first tab is highlighted, but no level cells are made.
    player().choose_map_id = player().pass_max_map_id + 1;
    open("UIMap");
    EXPECT_THAT(game->takeToasts(), Contains("请先通关上一地图的最大层数"));
    EXPECT_EQ(colorOf(at(mapTab(1))), "#E5FF00FF");
    EXPECT_THROW(widget(at(mapLevel(1) + "EnterBtn")), std::runtime_error);
}

TEST_F(ProgressScreens, IdleRewardGathersWhileOpenAndPaysOnce) {
    player().hero_array[PlyPlayer::FirstHeroId].level = 250;
    player().hero_array[2] = PlyHero::Create(2);
    // Leaves 2 seconds of the period to run, which is the countdown read below.
    player().hook_time = CommonUtil::GetCurrentTime() - PlyPlayer::HookPeriod + 2;
    const BigInt diamonds = player().diamond;
    open("UIMapReward");
    EXPECT_EQ(read("RewardTime"), "00:00:02");
    EXPECT_EQ(read("ChipEffect"), "250/10分钟");
    EXPECT_EQ(read(cellOf("MapRewardList", 1, "Level")), "250/10分钟");
    EXPECT_EQ(read(cellOf("MapRewardList", 0, "Level")), "") << "a hero without a row";

    // Long enough for the period to end while the screen is open.
    game->wait(4.2);
    EXPECT_EQ(read("RewardDiamond"), "可收获2钻石");
    EXPECT_EQ(read("AdvertiseRewardDiamond"), "可收获6钻石");
    press("GetRewardBtn");
    EXPECT_EQ(read("TotalChip"), "50");
    // A second press finds nothing to pay and says nothing, while the advertisement button gives a
    // refusal. The balance below shows that neither paid.
    EXPECT_THAT(press("GetRewardBtn"), IsEmpty());
    EXPECT_THAT(press("WatchAdvertiseBtn"), ElementsAre("不足1钻石无法收获"));
    EXPECT_EQ(player().diamond, diamonds + 2);

    // Both switches are turned on before the advertised reward is tried again.
    DataManager::Instance().gameInfo.open_ad = DataManager::Instance().adInfo.flag = 1;
    player().hook_reward_count = 100;
    press("WatchAdvertiseBtn");
    // An advertisement triples the reward, as 2 against 6 above, so the last 3 diamonds stand for
    // a plain reward of 1.
    EXPECT_EQ(player().diamond, diamonds + 2 + 3);
}

TEST_F(ProgressScreens, PassRewardPaysEveryPassedLevelOnce) {
    // Standing at index 11 means that 10 levels are passed.
    advanceToMapIndex(11);
    player().pass_map_reward_id = 4;
    const BigInt diamonds = player().diamond;
    open("UIPassMapReward");
    EXPECT_EQ(read("GetRewardBtn/Text"), "可领取");
    press("GetRewardBtn");
    // The first press claims reward 5 alone, so 6 is next. Claiming all then takes 6 to 10 and
    // leaves 11, which is out of reach and shown in red.
    EXPECT_EQ(read("Progress"), "通关圣光军  <color=#26FF00>10/6</color>");
    press("GetAllRewardBtn");
    EXPECT_EQ(read("Progress"), "通关圣光军  <color=#FF4A4A>10/11</color>");
    EXPECT_EQ(read("GetRewardBtn/Text"), "未完成");
    for (const char* button : {"GetRewardBtn", "GetAllRewardBtn"})
        EXPECT_THAT(press(button), ElementsAre("条件不满足"));
    // One reward from the single claim and five from the other; the refused presses add nothing.
    EXPECT_EQ(player().diamond, diamonds + 6 * PlyPlayer::PassRewardDiamonds);
}

TEST_F(ProgressScreens, PassRewardStillClaimsAllPastTheLastOneItShows) {
    advanceToMapIndex(3005);
    player().pass_map_reward_id = 2999;
    open("UIPassMapReward");
    press("GetRewardBtn");
    // Reward 3000 is the last that the screen shows, so the single button goes away. Claiming all
    // still runs on to 3004, the last level passed at index 3005.
    EXPECT_EQ(read("Progress"), "已达最高等级");
    EXPECT_FALSE(isShown(at("GetRewardBtn")));
    press("GetAllRewardBtn");
    EXPECT_EQ(player().pass_map_reward_id, 3004);
}

TEST_F(ProgressScreens, TowerStartsTheNextFloorAndRefusesAboveTheTop) {
    open("UITower");
    EXPECT_EQ(read("ChallengeBtn/Text"), "挑战难度1");
    EXPECT_EQ(read("NowRewardCount"), "每5分钟可收集星云石：0");
    EXPECT_EQ(read("Time"), "下一次获得倒计时：00:00:00");
    EXPECT_THAT(press("ChallengeBtn"), ElementsAre("发起挑战"));
    // A challenge that starts closes the screen, whereas the refusal at the top leaves it open.
    EXPECT_FALSE(isOpen());

    const MstTower& top = std::prev(master().MstTowerDict.end())->second;
    player().tower_level = top.id;
    // Restarts the five minutes now. After 1.1 seconds the countdown is in the 4:50s, and the last
    // digit is left open because it depends on the exact frame.
    player().tower_reward_time = CommonUtil::GetCurrentTime();
    player().addItem(ItemConfigId::tower_coin, 123456);
    open("UITower");
    EXPECT_EQ(read("ChallengeBtn/Text"), "已达最大难度");
    EXPECT_EQ(read("Coin") + read("Desc"), "");
    EXPECT_EQ(read("NowRewardCount"), fmt::format("每5分钟可收集星云石：{}个", top.fire_coin));
    EXPECT_EQ(read("ItemCount"), "当前拥有星云石：123456");
    game->wait(1.1);
    EXPECT_THAT(read("Time"), StartsWith("下一次获得倒计时：00:04:5"));
    EXPECT_THAT(press("ChallengeBtn"), ElementsAre("已达最大等级"));
    EXPECT_TRUE(isOpen());
}

TEST_F(ProgressScreens, ChallengeWithoutAttemptsStartsAgainTheNextDay) {
    const std::string detail = "ChallengeDetialPanel/ChallengeDetialContent/";
    // A copy, because it is read again after the restart further down.
    const MstChallenge stage = *master().getChallenge(2);
    // All attempts of the day are used, so the list shows the limit on both sides of the slash.
    player().challenge_array[stage.id] = PlyChallenge::Create(stage.id, stage.limit_count);
    open("UIChallenge");
    EXPECT_EQ(read(cellOf("ChallengeList", 1, "Count")), fmt::format("{0}/{0}", stage.limit_count));
    press(cellOf("ChallengeList", 1, "ClickBtn"));
    EXPECT_EQ(read(detail + "Name"), stage.name);
    EXPECT_EQ(colorOf(at(detail + "Level")), colorOf(at(cellOf("ChallengeList", 1, "Name"))));
    EXPECT_THAT(press(detail + "ChallengeBtn"), ElementsAre("次数不足"));
    press("ChallengeDetialPanel/ChallengeDetialPanelMaskBtn");
    EXPECT_FALSE(isShown(at("ChallengeDetialPanel")));

    // The same save a day later. The offline news comes up over the lobby and has to be confirmed
    // first.
    enterLobby("{}", TestStartTime + 86400);
    game->click("UIOffline/ContentRoot/ConfirmBtn");
    game->wait(1);
    open("UIChallenge");
    press(cellOf("ChallengeList", 1, "ClickBtn"));
    EXPECT_EQ(read(detail + "Count"), fmt::format("0/{}", stage.limit_count));
    EXPECT_THAT(press(detail + "ChallengeBtn"), ElementsAre("发起挑战"));
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace wren
