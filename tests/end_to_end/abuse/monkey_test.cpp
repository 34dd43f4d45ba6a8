/*
 * Plays the game with random taps, drags, text and view changes, over several lives with different
 * players. Each act is followed by a check for negative holdings. Each life ends with a quit and a
 * relaunch at a later time, which must bring back the same coins and log no error.
 */
#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/abuse/abuse.h"
#include "engine/widgets/scroll_view.h"
#include "support/test_player.h"

namespace wren {
namespace {

constexpr const char* EverythingOn =
    R"({"local_server": {"is_gm": 1, "qq_state": 1, "qq_url": "https://chat.example/", "tap_score_state": 1}})";

class Monkey : public Abuse {
protected:
    Vec2 anyPoint() { return {static_cast<float>(pick(1080)), static_cast<float>(pick(1920))}; }

    // Mostly on a button of the newest view, whether or not something covers it.
    void press() {
        const std::vector<Node*> buttons = buttonsOf(views().back());
        if (buttons.empty() || pick(8) == 0) return game->tap(anyPoint());
        Node& button = *pickFrom(buttons);
        arrangeAncestors(button);
        if (auto* list = button.getInParents<ScrollView>()) list->scrollIntoView(button);
        // The tap takes its point with y counted the other way from worldRect, hence the flip.
        game->tap(flipY(button.worldRect().center()));
    }

    void drag() {
        input().press(anyPoint());
        input().move(anyPoint());
        game->wait(0.05);
        input().release(anyPoint());
    }

    void act() {
        // Of 100 rolls, 0 to 7 open a view, 8 to 11 close the newest, 12 drags and 13 waits. The
        // limits keep the stack from growing past six views or being closed below two. A press
        // follows whatever was rolled.
        const size_t roll = pick(100);
        if (roll < 8 && views().size() < 6) game->open(pickFrom(master().uiConfigDict).first);
        if (roll >= 8 && roll < 12 && views().size() > 2) game->close(views().back());
        if (roll == 12) drag();
        if (roll == 13) game->wait(static_cast<double>(pick(7)), 4);
        if (input().focus()) game->type(pick(2) ? "玄羽" : "a&b=<color=#FF0000>");
        press();
    }
};

TEST_F(Monkey, RandomPressesLogNoErrorLeaveNothingNegativeAndTheSaveLoads) {
    constexpr int PressesALife = 500;
    const std::array players{PlyPlayer::Create, makeRichPlayer, makeMaxedPlayer};
    int now = TestStartTime;
    enterLobby(EverythingOn, now);

    // `left` counts acts, not lives: 1500 acts at 500 a life make three lives, one for each kind
    // of player. A game that quits early shortens its life and leaves more acts for later ones.
    for (int left = rounds(1500, 100000), life = 0; left > 0 && !HasFailure(); ++life) {
        player() = players[life % players.size()]();
        for (int i = 0; i < PressesALife && !game->hasQuit(); ++i, --left) {
            act();
            expectNothingNegative();
        }
        game->quit();
        // Read after the quit and before the launch, so it is what the save has to bring back.
        const BigInt coins = player().coin;
        launch(EverythingOn, now += static_cast<int>(pick(2 * 86400)));
        EXPECT_EQ(player().coin, coins);
        enterLobby(EverythingOn, now);
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace wren
