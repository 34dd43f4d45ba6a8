/*
 * Checks when the player's record reaches the disk: on request, on loss of focus, and when a game
 * is quit. Launching again ends the running game and starts another on the same data folder, so
 * what the second one reads is what the first one saved.
 */
#include <filesystem>

#include "core/game_const.h"
#include "core/game_event.h"
#include "end_to_end/played_game.h"

namespace wren {
namespace {

// Removing the file answers the question and resets it, as remove returns true only for a file
// that existed.
struct Saving : PlayedGame {
    // Whether a save has been written since the last time this was asked.
    bool takeSave() const { return std::filesystem::remove(dataFolder.path() + "/" + GameConst::SavePath); }
};

TEST_F(Saving, RequestsAndFocusChangesAreWrittenOnceAtTheNextSecond) {
    launch();
    // Ends halfway through a second. A quarter more reaches 2.75 with nothing written, and the
    // next 0.75 crosses 3, where the twenty requests become one save.
    game->wait(2.5, 4);
    takeSave();

    for (int i = 0; i < 20; ++i) events().Broadcast(GameEvent::OnSavePlayerData);
    game->wait(0.25, 4);
    EXPECT_FALSE(takeSave());
    game->wait(0.75, 4);
    EXPECT_TRUE(takeSave());

    engine().scene().notifyAll([](Component& each) { each.onPause(true); });
    game->wait(2, 4);
    EXPECT_FALSE(takeSave());
    engine().scene().notifyAll([](Component& each) { each.onFocus(false); });
    game->wait(1, 4);
    EXPECT_TRUE(takeSave());
}

TEST_F(Saving, QuittingFromTheLobbyLosesNothing) {
    enterLobby();
    player().diamond = 4321;
    launch();
    EXPECT_EQ(player().diamond, 4321);
    EXPECT_EQ(log.count(engine().machine().deviceId()), 0);
}

TEST_F(Saving, QuittingBeforeTheTimeAwayIsCountedKeepsTheOldStamp) {
    enterLobby();
    launch("{}", TestStartTime + 3600);
    // Copied as a number, because the next launch replaces the player.
    const int stamp = player().last_save_time;
    launch("{}", TestStartTime + 7200);
    EXPECT_EQ(player().last_save_time, stamp);
}

}  // namespace
}  // namespace wren
