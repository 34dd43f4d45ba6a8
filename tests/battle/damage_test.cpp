// Strikes, and what they do to a unit and to the great monster.
#include "battle/battlefield.h"
#include "battle/hurt_system.h"
#include "core/game_event.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Damage = Battlefield;
using GreatMonster = Battlefield;

// Rates are parts of 10000, and a roll up to and including the rate is a hit. With 500 for
// criticals, a roll of 500 turns 1000 into 1000 x 1.5 = 1500, while 501 leaves it at 1000.
TEST_F(Damage, FollowsFromTheStatsAndDrawsOnlyTheRollsThatItNeeds) {
    struct Case {
        int armor, dodge, criticalRate, finalDamage;
        float rate;
        std::deque<std::int64_t> rolls;
        // Nothing for a dodge.
        std::optional<int> damage;
    };
    // Armor is subtracted and the result is at least 1, as 1000 - 1500 shows. The dodge roll comes
    // before the critical one, and a dodge skips the latter. The sixth case is 1000 x 1.5 x 1.25 x
    // 2 = 3750. In the last, a negative final damage takes nothing off, and as 1.15F lies just
    // below 1.15, cutting off the exact product would give 1149.
    const Case cases[] = {
        {300, 0, 0, 0, 1, {}, 700},        {1500, 0, 0, 0, 1, {}, 1},        {0, 0, 500, 0, 1, {500}, 1500},
        {0, 0, 500, 0, 1, {501}, 1000},    {0, 2000, 500, 0, 1, {2000}, {}}, {0, 2000, 500, 2500, 2, {2001, 1}, 3750},
        {0, 0, 0, -5000, 1.15F, {}, 1150},
    };
    MonsterObject& attacker = sendUnit({}, {.attack_point = 1000, .critical_damage = 5000});
    MonsterObject& defender = standUnit({});
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        defender.armor_point = given.armor;
        defender.dodge_point = given.dodge;
        attacker.critical_rate = given.criticalRate;
        attacker.final_damage = given.finalDamage;
        random->rolls = given.rolls;
        // A spare roll behind the expected ones. If exactly it is left afterwards, the calculation
        // drew neither too many numbers nor too few.
        random->rolls.push_back(1);

        const HurtResult result = HurtSystem::calcAttackDamage(attacker, defender, given.rate);
        EXPECT_EQ(result.isDodge, !given.damage);
        // A dodged strike still carries a damage of 1, so isDodge has to be looked at as well.
        EXPECT_EQ(result.damageValue, given.damage.value_or(1));
        EXPECT_EQ(random->rolls.size(), 1);
    }
}

TEST_F(Damage, HealsTheStrikerUpToItsMaximumAndKillsOnce) {
    MonsterObject& attacker = standUnit({}, 100);
    attacker.setHealthPoint(60);
    attacker.attack_point = 50;
    attacker.vampire_point = 5000;
    MonsterObject& victim = standUnit({1, 0}, 100);

    // A strike without a striker does nothing. The bar at 0.5 below shows that the victim has lost
    // 50 of its 100 once, not twice.
    victim.onAttackHurt(nullptr, true, 1);
    victim.onAttackHurt(&attacker, true, 1);
    // Half of the 50 dealt comes back to the striker: 60 + 25 = 85.
    EXPECT_EQ(attacker.getHealthPoint(), 85);
    EXPECT_FLOAT_EQ(victim.gameObject->find("HealthBar/Health")->localScale.x, 0.5F);

    // The first of these kills, and its 25 would lift the striker to 110 but stops at 100. The
    // second meets a dead unit and adds neither a text nor a puff.
    for (int i = 0; i < 2; ++i) victim.onAttackHurt(&attacker, true, 1);
    EXPECT_EQ(attacker.getHealthPoint(), 100);
    EXPECT_TRUE(victim.isDead);
    EXPECT_EQ(battle().textArray.size(), 2);
    ASSERT_EQ(battle().deathEffectArray.size(), 1);
    EXPECT_EQ(battle().deathEffectArray[0]->position(), victim.position());
}

// Each case starts with 50 health left. A strike of 49 leaves 1 and changes no level, while 50 is
// just enough to move on.
TEST_F(GreatMonster, MovesOnOneLevelWhenItIsEmptied) {
    struct Case {
        int map, level, damage, nextMap, nextLevel, health, maximum, saves;
        const char* picture;
    };
    // The new level starts full, whatever the strike had to spare: level 4 of map 1 has 1000 + 4 x
    // 100 = 1400, and level 1 of map 2 has 2000 + 100 = 2100. Map 3 has no row, so the monster
    // arrives there with a health of 1 and the old maximum of 3000, and a further strike finds no
    // level to move on to.
    const Case cases[] = {
        {1, 3, 49, 1, 3, 1, 1300, 0, "3"},       {1, 3, 50, 1, 4, 1400, 1400, 1, "4"},
        {1, 3, 99999, 1, 4, 1400, 1400, 1, "4"}, {1, 10, 80, 2, 1, 2100, 2100, 1, "11"},
        {2, 9, 80, 2, 10, 3000, 3000, 1, "0"},   {2, 10, 80, 3, 1, 1, 3000, 1, "1"},
        {3, 1, 80, 3, 1, 1, 1, 1, "1"},
    };
    int saves = 0;
    events().AddListener(GameEvent::OnSavePlayerData, monster(), [&] { ++saves; });
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        goTo(given.map, given.level, 50);
        // Set back after goTo, so that the saves counted are those the strike causes.
        saves = 0;
        strike(given.damage);

        EXPECT_EQ(player().choose_map_id, given.nextMap);
        EXPECT_EQ(player().choose_map_level, given.nextLevel);
        EXPECT_EQ(player().now_health, given.health);
        EXPECT_EQ(monster().getMaxHealthPoint(), given.maximum);
        EXPECT_EQ(saves, given.saves);
        EXPECT_EQ(pictureOf(monster()), given.picture);
        EXPECT_FALSE(monster().isDead);
    }
}

TEST_F(GreatMonster, ShowsItsHealthAndKeepsASurplusOnlyUntilTheNextStrike) {
    const Node& bar = *monster().gameObject->find("HealthBar/Health");
    const Text& number = UIUtil::FindText(*monster().gameObject, "HealthRate");
    // The maximum here is 1000 + 10 x 100 = 2000. The number shows the surplus, but the bar stops
    // at its full width.
    goTo(1, 10, 50000);
    EXPECT_EQ(number.text(), "50.00K");
    EXPECT_EQ(bar.localScale.x, 1);

    // 50000 - 1 is cut down to the maximum of 2000, so the next strike leaves 2000 - 1500 = 500, a
    // quarter of the bar.
    strike(1);
    strike(1500);
    EXPECT_EQ(number.text(), "500");
    EXPECT_EQ(bar.localScale.x, 0.25F);
}

// The second hit comes 0.06 seconds after the first, and the flash is over at 0.12. Had that hit
// started the time anew, the flash would still be visible.
TEST_F(GreatMonster, FlashesForATenthOfASecondHoweverOftenItIsHit) {
    const Image& flash = UIUtil::FindImage(*monster().gameObject, "SlashImg");
    for (int i = 0; i < 2; ++i) {
        strike(1, false);
        EXPECT_EQ(flash.color, (Color{0, 0, 0, 0.4F}));
        run(1, 0.06F);
    }
    EXPECT_EQ(flash.color.a, 0);
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

TEST_F(GreatMonster, DodgesByThePlayersPropertyButTheUnitIsStillPaid) {
    // 10000 parts of 10000, so no roll can make the strike land.
    setProperty(BattleProperty::dodge_point, 10000);
    const MonsterObject& unit = sendUnit({}, {.attack_point = 1000, .coin_rate = 2500});
    // The predicate may still read the unit here, because a dead unit is removed in the frame
    // after its death and runUntil stops before that.
    runUntil([&] { return unit.isDead; });

    EXPECT_THAT(floatingTexts(), ElementsAre("闪避"));
    EXPECT_EQ(player().now_health, 1100);
    // The coins follow from the unit's attack and its bonus, not from the damage done: 1000 x 1.25
    // = 1250.
    EXPECT_EQ(player().coin, 1250);
}

TEST_F(GreatMonster, StaysInTheFieldWithTheCameraFollowing) {
    monster().gameObject->setPosition({40, -4, 0});
    // Setting the position alone checks nothing. This call holds the monster inside the field,
    // here at x = 12.9, and then places the camera 2.5 units below it.
    monster().afterMove();
    EXPECT_EQ(monster().position(), Vec3(12.9F, -4, 0));
    EXPECT_EQ(Camera::main()->node().position(), Vec3(12.9F, -6.5F, -10));

    // That would show more than 10 units beyond the lower edge.
    monster().gameObject->setPosition({0, -40, 0});
    monster().afterMove();
    EXPECT_EQ(Camera::main()->node().position(), Vec3(0, -6.5F, -10));
}

}  // namespace
}  // namespace wren
