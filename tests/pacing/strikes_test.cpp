// The simulator's figures are worth something only while its strikes do what the battle's do.
#include "pacing/strikes.h"

#include <gtest/gtest.h>

#include "battle/battle_components.h"
#include "battle/battle_module.h"
#include "engine/layout/layouts.h"
#include "engine/scene_loader.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {
namespace {

constexpr int Seconds = 60;
constexpr int TapsASecond = 2;

// Plays a minute with a few heroes and the energy buff, and gives the player as it ends.
PlyPlayer afterAMinute(void (*fight)(TestUi&)) {
    TestUi game;
    PlyPlayer& me = startNewPlayer(game);
    for (int id : {60002, 60006}) me.hero_array[id] = PlyHero::Create(id, 30);
    me.getEnergyBuff();
    fight(game);
    return me;
}

void fightTheBattle(TestUi& game) {
    constexpr int Frames = 60;
    constexpr int LobbyScene = 1;
    addBattleComponents(layouts());
    sceneLoader().load(LobbyScene);
    battle().Init();
    for (int second = 0; second < Seconds; ++second) {
        for (int tap = 0; tap < TapsASecond; ++tap) battle().map->createMonster();
        for (int frame = 0; frame < Frames; ++frame) {
            battle().onUpdate(1.F / Frames);
            game.runFrames(1);
        }
    }
}

void fightTheModel(TestUi&) {
    Strikes strikes;
    for (int second = 0; second < Seconds; ++second) strikes.runSecond(TapsASecond);
}

TEST(Strikes, PayAndConquerAsTheBattleDoes) {
    const PlyPlayer real = afterAMinute(fightTheBattle);
    const PlyPlayer model = afterAMinute(fightTheModel);

    ASSERT_GT(real.choose_map_level, 5);
    EXPECT_NEAR(model.choose_map_level, real.choose_map_level, 1);
    EXPECT_NEAR(model.coin.toDouble() / real.coin.toDouble(), 1, 0.03);
    EXPECT_NEAR(model.monster_record_array.find(60001)->count, real.monster_record_array.find(60001)->count, 1);
}

}  // namespace
}  // namespace wren
