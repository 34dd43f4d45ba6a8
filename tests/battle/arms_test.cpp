// The sword, weapons, bullets, the boss and the spells.
#include "battle/battlefield.h"
#include "battle/bullets.h"
#include "battle/spells.h"
#include "battle/sword_object.h"
#include "battle/weapons.h"
#include "config/master_manager.h"

namespace wren {
namespace {

using testing::IsEmpty;

// The 100 attack points are the base of the expected damage: a bonus rate of 5000 makes a strike
// 150, and one of 10000 makes it 200.
class Arms : public Battlefield {
protected:
    Arms() { setProperty(BattleProperty::attack_point, 100); }

    // The module does not update what an owner holds.
    float runWith(BattleObject& held, const std::function<bool()>& isDone) {
        // The check comes before the update, so a condition that already holds ends the run
        // without moving the object further.
        return runUntil([&] {
            if (isDone()) return true;
            held.onUpdate(Frame);
            return false;
        });
    }
};
using Spells = Arms;

// Follows one round from rest through attack and return to rest, then cuts a second attack short
// by ending the battle.
TEST_F(Arms, TheSwordRestsChainsItsStrikesAndFliesBack) {
    setProperty(BattleProperty::sword_attack_count, 2);
    setProperty(BattleProperty::sword_attack_rate, 5000);
    const MonsterObject& left = standUnit({-2, 0});
    const MonsterObject& right = standUnit({2, 0});
    const Vec3 home{0, 6, 0};
    SwordObject sword(*battle().mapTransform, monster(), home, "Prefabs/Game/Sword");
    const auto secondsUntil = [&](SwordObject::State state) {
        return runWith(sword, [&] { return sword.swordState == state; });
    };

    // Five seconds that pass before show must not count toward the 1.2 seconds of rest measured
    // after it.
    sword.onUpdate(5);
    sword.show();
    EXPECT_NEAR(secondsUntil(SwordObject::State::attacking), 1.2, 1.5 * Frame);
    secondsUntil(SwordObject::State::returning);
    // An attack count of 2 comes on top of the basic strike, which makes three strikes of 150. The
    // health is summed because the strikes may fall on the two units in different shares.
    EXPECT_EQ(left.getHealthPoint() + right.getHealthPoint(), 2000 - 3 * 150);
    secondsUntil(SwordObject::State::rest);
    EXPECT_EQ(sword.position(), home);

    secondsUntil(SwordObject::State::attacking);
    // The end of the battle sends the attacking sword back within about a frame.
    battle().gameOver();
    EXPECT_NEAR(secondsUntil(SwordObject::State::returning), 0, 1.5 * Frame);

    // Even at this speed the interval stays above zero.
    setProperty(BattleProperty::sword_speed, 1500);
    EXPECT_EQ(sword.getAttackInterval(), 0.01F);
}

TEST_F(Arms, TheSwordGivesUpAfterTenSeconds) {
    const MonsterObject& unit = standUnit({});
    SwordObject sword(*battle().mapTransform, monster(), {1000, 0, 0}, "Prefabs/Game/Sword");
    sword.show();
    EXPECT_NEAR(runWith(sword, [&] { return sword.swordState == SwordObject::State::returning; }), 11.2, 3 * Frame);
    EXPECT_EQ(unit.getHealthPoint(), 1000);
}

TEST_F(Arms, AWeaponHoldsItsShotForAnEnemyAndTheBulletPiercesEachOnce) {
    setProperty(BattleProperty::normal_attack_rate, 10000);
    // The weapon sits in the monster's own slot so that Clear reaches it further down.
    auto& weapon = monster().weaponObjs[0] =
        std::make_unique<WeaponBullet>(*monster().gameObject, monster(), Vec3{-4, 0, 0}, "Prefabs/Game/Weapon");
    // Long enough for a shot to be due, but without an enemy none is fired. Once units stand, two
    // frames are enough for the held shot.
    weapon->onUpdate(5);
    EXPECT_THAT(battle().bulletArray, IsEmpty());

    // Three units stand on the weapon's line at y = 0, two of them just 0.3 apart, and one stands
    // a unit off it.
    const MonsterObject* inLine[] = {&standUnit({-1, 0}), &standUnit({-0.7F, 0}), &standUnit({2, 0})};
    const MonsterObject& aside = standUnit({1, 1});
    for (int i = 0; i < 2; ++i) weapon->onUpdate(Frame);
    EXPECT_EQ(battle().bulletArray.size(), 1);
    // The bullet flies for about 3 seconds after passing the units; the finer step keeps the
    // measurement within 0.04.
    EXPECT_NEAR(runUntil([] { return battle().bulletArray.empty(); }, 0.0125F), 3, 0.04);
    // One hit of 200 leaves 800 of 1000, so a bullet striking a unit again while passing through
    // would show here.
    for (const MonsterObject* unit : inLine) EXPECT_EQ(unit->getHealthPoint(), 800);
    EXPECT_EQ(aside.getHealthPoint(), 1000);

    // Clear takes the weapon's node away but leaves the object in its slot, and updating it then
    // must fire nothing.
    monster().Clear();
    EXPECT_FALSE(weapon->gameObject);
    weapon->onUpdate(5);
    EXPECT_THAT(battle().bulletArray, IsEmpty());
}

TEST_F(Arms, TheBossShootsWithoutPayAndItsBulletsEndWithIt) {
    // An id that is not a boss creates nothing.
    EXPECT_EQ(battle().createBoss(1001, {}), nullptr);
    MonsterObject& boss = *battle().createBoss(2001, {0, 0, 0});
    EXPECT_EQ(pictureOf(boss), "-57999");

    runUntil([] { return !battle().bulletArray.empty(); });
    // Waits for the first bullet to end, so that the health below shows a single hit.
    const Handle first = battle().bulletArray.begin()->second.get();
    runUntil([&] { return first->isDead; });
    // The hit takes 1 from a health of 1100. It earns no coins, and the boss survives it.
    EXPECT_EQ(player().now_health, 1099);
    EXPECT_EQ(player().coin, 0);
    EXPECT_FALSE(boss.isDead);

    // Bullets still in flight must vanish with the boss: two seconds later the health is
    // unchanged.
    boss.onDeath();
    run(2);
    EXPECT_THAT(battle().bulletArray, IsEmpty());
    EXPECT_EQ(player().now_health, 1099);
}

// Runs the four element spells through the same steps; they differ in timing, in their properties
// and in the last picture.
TEST_F(Spells, StrikeEveryoneAroundTheSpotOnceAtTheirElementsRate) {
    namespace Id = BattleProperty;
    struct Case {
        int skillId, rateId, elementId;
        float strikesAt, endsAt;
        const char* lastPicture;
    };
    // Fire strikes at the moment it ends, 1.15 seconds after the cast. The other three strike
    // almost at once and then play out their pictures.
    const Case cases[] = {{11001, Id::feng_attack_rate, Id::skill_feng, 0.01F, 0.5F, "wind_"},
                          {11002, Id::huo_attack_rate, Id::skill_huo, 1.15F, 1.15F, "fire_burst_"},
                          {11003, Id::bing_attack_rate, Id::skill_bing, 0.01F, 0.3F, "ice_"},
                          {11004, Id::lei_attack_rate, Id::skill_lei, 0.01F, 0.3F, "thunder_"}};
    setProperty(Id::global_skill_attack, 2500);
    for (const Case& given : cases) {
        SCOPED_TRACE(given.skillId);
        // Clears the previous case, because the spell is taken from the front of skillArray below.
        battle().gameOver();
        setProperty(given.rateId, 2500);
        setProperty(given.elementId, 10000);
        // The units stand at distances 0, 2 and 2.01 from the spot, so the second is just inside
        // the reach and the third just outside.
        const MonsterObject* units[] = {&standUnit({}), &standUnit({2, 0}), &standUnit({-2.01F, 0})};
        random->rolls = {0};
        monster().useSkill(given.skillId);
        const BattleObject& spell = *battle().skillArray.begin()->second;

        const float struckAt = runUntil([&] { return units[0]->getHealthPoint() < 1000; });
        EXPECT_NEAR(struckAt, given.strikesAt, 2 * Frame);
        // The end is counted from the cast, so the time up to the strike is added to the time
        // after it.
        EXPECT_NEAR(struckAt + runUntil([&] { return spell.isDead; }), given.endsAt, 2 * Frame);
        EXPECT_THAT(pictureOf(spell), testing::StartsWith(given.lastPicture));
        // The two rates of 2500 add up to half again and the element's 10000 doubles that: 100 x
        // 1.5 x 2 is 300. A second strike would leave 400.
        EXPECT_EQ(units[0]->getHealthPoint(), 700);
        EXPECT_EQ(units[1]->getHealthPoint(), 700);
        EXPECT_EQ(units[2]->getHealthPoint(), 1000);
        EXPECT_THAT(battle().deathEffectArray, IsEmpty());
        // Reset so that the next case gets its bonus from its own element alone.
        setProperty(given.rateId, 0);
        setProperty(given.elementId, 0);
    }
    EXPECT_THAT(engine().assets().missing(), IsEmpty());
}

TEST_F(Spells, ComeAsManyAndAsOftenAsThePropertiesSay) {
    setProperty(BattleProperty::bing_attack_count, 1);
    setProperty(BattleProperty::global_skill_count, 2);
    // Cast before a unit stands, this adds no spell to the count below.
    monster().useSkill(SkillIce::Id);
    standUnit({});
    for (const int id : {1, SkillIce::Id, SkillThor::Id}) monster().useSkill(id);
    // Ice comes 1 + 1 + 2 = 4 times, with its own count and the global one, and thunder 1 + 2 = 3
    // times. Id 1 adds no spell.
    EXPECT_EQ(battle().skillArray.size(), 4 + 3);

    auto& skills = MasterManager::Instance().MstSkillDict;
    skills.find(SkillFireBall::Id)->cd = 5000;
    skills.erase(SkillIce::Id);
    setProperty(BattleProperty::huo_attack_speed, 500);
    setProperty(BattleProperty::global_skill_speed, 1000);
    setProperty(BattleProperty::attack_speed, 10000);
    // In milliseconds, 5000 - 500 - 1000 leaves 3500. The ice skill has lost its row and gives
    // 0.01 instead of a negative time.
    EXPECT_EQ(monster().getSkillCd(SkillFireBall::Id), 3.5F);
    EXPECT_EQ(monster().getSkillCd(SkillIce::Id), 0.01F);
    EXPECT_EQ(monster().getSkillCd(999), 1);
    // The attack speed of 10000 halves the one second of the basic attack; the unknown id 999
    // above keeps its full second.
    EXPECT_EQ(monster().getSkillCd(1), 0.5F);
}

TEST_F(Spells, StrikeWithoutALayoutButNotWithoutACaster) {
    // The missing layout costs the spell its pictures and logs errors, but the strike still lands:
    // 1100 - 30 is 1070.
    breakLayout("Prefabs/Game/Bullets/SkillIce");
    MonsterObject& caster = standUnit({});
    caster.attack_point = 30;
    battle().spawn<SkillIce>(battle().skillArray, caster, monster());
    run(1);
    EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("NoSuchElement")));
    EXPECT_EQ(player().now_health, 1070);

    battle().spawn<SkillThor>(battle().skillArray, caster, monster());
    battle().spawn<SkillFireBall>(battle().skillArray, caster, monster());
    // The caster dies before a frame has run, since thunder would strike almost at once. Two
    // seconds also outlast the 1.15 that fire needs.
    caster.onDeath();
    run(2);
    EXPECT_THAT(battle().skillArray, IsEmpty());
    EXPECT_EQ(player().now_health, 1070);
}

}  // namespace
}  // namespace wren
