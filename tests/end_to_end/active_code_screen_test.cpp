/*
 * Redeems codes through the screen and compares toasts, diamonds and the list of used codes. press
 * returns what the click shows at once, and deliver waits for the reply and returns what that
 * shows. Both take the toasts away, so each check sees only new ones.
 */
#include "driver/widget_tree.h"
#include "end_to_end/scripted_game.h"
#include "engine/widgets/input_field.h"

namespace wren {
namespace {

using testing::ElementsAre;

struct ActiveCodeScreen : ScriptedGame {
    std::vector<std::string> press(const std::string& code) {
        widgetAt("UIActiveCode/ContentRoot/CodeInput").get<InputField>()->setText(code);
        game->click("UIActiveCode/ContentRoot/GetRewardBtn");
        return game->takeToasts();
    }
    std::vector<std::string> deliver() {
        game->wait(0.1);
        return game->takeToasts();
    }
};

TEST_F(ActiveCodeScreen, PaysACodeOfTheLocalServerOnceEvenAcrossARestart) {
    const char* settings = R"({"local_server": {"codes": {"礼 &": [{"type": 1, "model_id": 6000, "count": 25}]}}})";
    launch(settings);
    game->wait(0.2);
    const BigInt diamonds = player().diamond;
    game->open("UIActiveCode");
    EXPECT_THAT(press(""), ElementsAre("激活码不能为空"));
    press("unknown");
    EXPECT_THAT(deliver(), ElementsAre("激活码无效"));

    press("礼 &");
    // No time passes between the two presses, so the first request is still under way and the
    // second is refused at once.
    EXPECT_THAT(press("礼 &"), ElementsAre("正在使用中"));
    // Closing the screen does not cancel the request: the reward still arrives.
    game->close("UIActiveCode");
    EXPECT_THAT(deliver(), ElementsAre(testing::EndsWith("x25")));

    launch(settings);
    game->open("UIActiveCode");
    EXPECT_THAT(press("礼 &"), ElementsAre("已使用过"));
    // Compared with the count from before the restart, so a second payment in either run would
    // show.
    EXPECT_EQ(player().diamond, diamonds + 25);
}

TEST_F(ActiveCodeScreen, PaysAKeyOnceHoweverOftenItIsAskedFor) {
    start();
    const BigInt diamonds = player().diamond;
    // Reopening the screen lets the same key be sent again while the first request is pending.
    // Both replies arrive, and the second must find the key already used.
    for (int i = 0; i < 2; ++i) {
        game->close("UIActiveCode");
        game->open("UIActiveCode");
        press("key");
    }
    EXPECT_THAT(deliver(), ElementsAre(testing::EndsWith("x7"), "已使用过"));
    press("key");
    EXPECT_THAT(deliver(), ElementsAre("已使用过"));
    EXPECT_EQ(player().diamond, diamonds + 7);
    EXPECT_THAT(player().active_code_array, ElementsAre("KEY"));
}

TEST_F(ActiveCodeScreen, PaysAndRecordsNothingOfAFaultyList) {
    const auto redeem = [this](const std::string& rewards) {
        answer("activecode", Json::object({{"code", 0}, {"key", "K"}, {"reward", rewards}}).dump());
        press("K");
        deliver();
    };
    start();
    game->open("UIActiveCode");
    // A copy of the whole state, so a change to any compared field shows, not only one to the
    // diamonds.
    const PlayerState before = player();
    for (const char* second : {R"({"type":1,"model_id":6000,"count":-1}])", R"({"type":1,"count":1}])", "3]", "",
                               R"({"type":2,"model_id":1,"count":2000000000}])"}) {
        // The first entry is always a good one. Paying entry by entry would hand out its 7 before
        // the fault is met, so the list has to be checked as a whole. The empty ending leaves the
        // array unclosed.
        redeem(R"([{"type":1,"model_id":6000,"count":7},)" + std::string(second));
        EXPECT_TRUE(before == player()) << second;
        EXPECT_EQ(log.takeErrors().size(), 1U) << second;
    }
    // The same code goes through here, so the faulty replies did not use it up. An empty list pays
    // nothing but still counts as redeemed.
    redeem("[]");
    EXPECT_THAT(player().active_code_array, ElementsAre("K"));
}

}  // namespace
}  // namespace wren
