/*
 * Follows the requests that the game makes when it starts: version check, login, game information,
 * advert record and server time. Each test changes a reply or the launch settings, lets the chain
 * run, then reads the request names, the open views, the log and DataManager. Replies must be set
 * before start(), which launches the game and waits for the chain.
 */
#include <fmt/core.h>

#include "core/game_const.h"
#include "end_to_end/scripted_game.h"
#include "platform/strings.h"
#include "util/common_util.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ServerStart = ScriptedGame;

TEST_F(ServerStart, ChecksTheVersionLogsInAndRunsTheChainWithoutLoggingASecret) {
    // Differs by 500 seconds from the server_time in gameinfo, so the clock checked below can only
    // have come from this reply.
    answer("gettime", R"({"time":1773144500})");
    start();
    EXPECT_THAT(requests(), ElementsAre("checkgame", "login", "gameinfo", "getAdInfo", "gettime"));
    EXPECT_THAT(views(), ElementsAre("UINotice", "UIStart"));

    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.token, engine().machine().deviceId()) << "the device login's reply is not read";
    EXPECT_EQ(data.gameInfo.tap_game_id, "77");
    EXPECT_EQ(data.gameInfo.ios_active_code, 6);
    EXPECT_EQ(data.adInfo.uid, 42);
    EXPECT_EQ(data.adInfo.buy_hero_count_3, 9);
    EXPECT_EQ(CommonUtil::GetCurrentTime(), 1773144500);
    EXPECT_EQ(log.count("ChannelManager InitAD"), 1);
    // Covers the marked values in the replies and the token in use, which is the device id.
    EXPECT_EQ(log.count("SECRET") + log.count(data.token), 0);
}

TEST_F(ServerStart, OffersOnlyToQuitWhenTheServerWantsANewerVersion) {
    // One above the running version, so the test holds whatever that version is.
    const int newer = std::stoi(Machine::appVersion()) + 1;
    launch(fmt::format(R"({{"local_server": {{"app_version": "{}"}}}})", newer));
    game->wait(0.2);
    EXPECT_THAT(views(), ElementsAre("UINotice", "UIVersion"));
    EXPECT_EQ(log.count("StartNormalLogin"), 0);
    game->click("UIVersion/ContentRoot/ExitBtn");
    EXPECT_TRUE(game->hasQuit());
}

TEST_F(ServerStart, StopsAtAVersionReplyThatItCannotUse) {
    const std::string good = GoodReplies.at("checkgame");
    // In turn: a refusal code, a body that is not JSON, a version that is not a whole number, and
    // a missing member. The third replaces "1" with its quotes, which occurs only as the app
    // version.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"code":1})", "onCheckGameVersionSuccess error code:1"},
        {"<html>", "onCheckGameVersionSuccess error<html>"},
        {replaceAll(good, R"("1")", R"("1.0")"), "got exception expected a whole number"},
        {replaceAll(good, "server_time", "other"), "got exception expected a member \"server_time\""},
    };
    for (const auto& [reply, line] : cases) {
        answer("checkgame", reply);
        start();
        EXPECT_THAT(views(), ElementsAre("UINotice"));
        EXPECT_GE(log.count(line), 1) << line;
        // Each also holds for an empty list, so a case may log no error. Taking the errors in
        // every round keeps one case's lines out of the next.
        EXPECT_THAT(log.takeErrors(), testing::Each(testing::StartsWith("http complete callback got exception ")));
    }
    // Four launches, and not one went past the version check.
    EXPECT_THAT(requests(), testing::Each("checkgame"));
}

TEST_F(ServerStart, GoesOnAfterTheVersionCheckHasTimedOut) {
    // With no reply at all the check fails differently from a bad reply: the chain goes on, and
    // the built-in address stays in use.
    answerRaw("checkgame", std::nullopt);
    start();
    EXPECT_THAT(views(), ElementsAre("UINotice", "UIStart"));
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_url, GameConst::Instance().tap_game_url);
    EXPECT_TRUE(DataManager::Instance().isOpenAd());
}

TEST_F(ServerStart, EndsTheChainAtARefusedAdvertRecord) {
    answer("gameinfo", replaceAll(GoodReplies.at("gameinfo"), R"("open_ad":1)", R"("open_ad":0)"));
    answer("getAdInfo", R"({"code":5})");
    start();
    // The time request would come next, so its absence shows that the chain ended here.
    EXPECT_EQ(requests().back(), "getAdInfo");
    EXPECT_EQ(log.count("onGetAdInfoSuccess error code:5"), 1);
    EXPECT_EQ(log.count("ChannelManager InitAD"), 0);
}

TEST_F(ServerStart, ReadsTheAdvertRecordsIdAndWaiverAsNumbersOrAsText) {
    // Each round gives one member as a number and the other as text, then swaps them.
    for (const char* members : {R"("uid":42,"flag":"1")", R"("uid":"42","flag":1)"}) {
        answer("getAdInfo", replaceAll(GoodReplies.at("getAdInfo"), R"("uid":"42","flag":0)", members));
        start();
        EXPECT_EQ(DataManager::Instance().adInfo.uid, 42) << members;
        EXPECT_TRUE(DataManager::Instance().isFreeAd()) << members;
    }
}

TEST_F(ServerStart, FinishesTheChainAfterTheTitleScreenHasClosed) {
    launch();
    // One frame opens the title screen but is too short for the chain, as the advert flag below is
    // still unset.
    game->wait(1.0 / 60);
    game->close("UIStart");
    EXPECT_FALSE(DataManager::Instance().isOpenAd());
    game->wait(0.2);
    EXPECT_TRUE(DataManager::Instance().isOpenAd());
    EXPECT_TRUE(DataManager::Instance().isOfflineTimeCounted);
}

TEST_F(ServerStart, PlaysWithTheServerUnreachable) {
    // The game is sent to a local port where no server is expected, so requests fail while play
    // goes on.
    enterLobby(R"({"CenterUrl": "http://127.0.0.1:1/"})");
    game->wait(31);
    EXPECT_THAT(views(), ElementsAre("UINotice", "UILobby"));
    EXPECT_GE(player().history_online_time, 30);
    EXPECT_EQ(log.count("onGetGameInfoFail "), 1);
    EXPECT_EQ(log.count("onGetServerTimeFail "), 1);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("HttpClient _onFailed")));
}

TEST_F(ServerStart, PaysOfflineIncomeHoursLaterAndKeepsTheClockInStep) {
    constexpr int Away = 3 * 3600;
    enterLobby();
    game->wait(15);
    const BigInt coins = player().coin;
    const int offlineSeconds = player().history_offline_time;

    // Entering again quits the first game and starts the next with its clock three hours ahead.
    // The tolerance of 12 seconds covers the time spent in starting.
    enterLobby("{}", CommonUtil::GetCurrentTime() + Away);
    EXPECT_THAT(views(), testing::Contains("UIOffline"));
    EXPECT_NEAR(player().history_offline_time - offlineSeconds, Away, 12);
    EXPECT_GT(player().coin, coins);

    // The machine's clock jumps, but the game's time does not follow at once. It is still 1000
    // seconds behind after 28 seconds and level after 31, so it is brought into step between the
    // two.
    game->clock().advance(1000);
    game->wait(28);
    EXPECT_NEAR(CommonUtil::GetCurrentTime(), game->clock().now() - 1000, 2);
    game->wait(3);
    EXPECT_NEAR(CommonUtil::GetCurrentTime(), game->clock().now(), 2);
}

}  // namespace
}  // namespace wren
