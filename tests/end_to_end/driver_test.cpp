/*
 * Checks the driver that the other tests play through: its clock and its taps.
 */
#include "driver/commands.h"
#include "end_to_end/played_game.h"

namespace wren {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using DriverCommands = PlayedGame;

TEST_F(DriverCommands, TheDeviceClockKeepsTimeAtAnyFrameRate) {
    launch();
    // Frames of 1/60, 1/30 or 1/7 second have no exact binary form, so plainly adding them up
    // could drift away from 100 seconds.
    for (const double framesPerSecond : {60, 30, 7}) {
        const double start = game->clock().now();
        game->wait(100, framesPerSecond);
        EXPECT_DOUBLE_EQ(game->clock().now(), start + 100) << framesPerSecond;
    }
}

TEST_F(DriverCommands, APanelUnderAWindowIsCoveredAndTheTopRowOfPixelsCanBeTapped) {
    enterLobby();
    game->open("UISign");
    EXPECT_THAT(runCommand(*game, "click UILobby/ContentRoot").dump(), HasSubstr("is covered"));
    ASSERT_THAT(views(), Contains("UISign"));

    // The corner lies outside the window's content, so the tap closes UISign and uncovers the
    // lobby panel.
    runCommand(*game, "tap 0 0");
    EXPECT_THAT(views(), Not(Contains("UISign")));
    EXPECT_TRUE(runCommand(*game, "click UILobby/ContentRoot")["ok"].asBool());
}

}  // namespace
}  // namespace wren
