// A real battle module in the lobby scene, for a player without heroes, so that a test sends every unit itself.
// Maps 1 and 2 are the only ones. They have 10 levels each, with a health of 1000 x map + 100 x level.
#pragma once

#include <gmock/gmock.h>

#include "battle/battle_module.h"
#include "battle/monster_object.h"
#include "battle/player_object.h"
#include "engine/widgets/text.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {

class Battlefield : public testing::Test, public TestUi {
protected:
    static constexpr float Frame = 1.F / 60;

    Battlefield();

    void run(int frames, float delta = Frame);
    // The seconds that pass until `isDone` holds. It fails the test after a minute.
    float runUntil(const std::function<bool()>& isDone, float delta = Frame);

    static PlayerObject& monster() { return *battle().battlePlayer; }
    static void goTo(int mapId, int level, const BigInt& health);
    static void setProperty(int id, int value) { player().property_array[id] = PlyProperty::Create(id, value); }
    // Places are relative to the great monster.
    static MonsterObject& sendUnit(Vec2 place, const MonsterProperty& stats = {}, int heroId = PlyPlayer::FirstHeroId);
    // A unit that is within range, and so stands still, with a wind-up that never ends.
    static MonsterObject& standUnit(Vec2 place, int health = 1000);
    // Deals exactly so much to the great monster.
    static void strike(int damage, bool showText = true);

    static std::vector<const Text*> floatingLabels();
    static std::vector<std::string> floatingTexts();
    static std::string pictureOf(const BattleElement& element);
    // Has the layout at that path fail to load.
    void breakLayout(const std::string& path) { assetOverlay.write(path + ".xml", "<NoSuchElement/>"); }
};

}  // namespace wren
