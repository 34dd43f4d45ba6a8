/*
 * Checks how the attack and coin rate of two heroes are built from their own levels and from what
 * the player owns. Tests change the player's fields directly, then ask attacks() for figures
 * recalculated from them. Rates are in ten-thousandths, so 2500 adds a quarter. Comparing both
 * heroes separates rates that go to everyone from those meant for one hero.
 */
#include "player/player_module.h"
#include "player_fixture.h"
#include "util/common_util.h"

namespace wren {
namespace {

struct Properties : PlayerFixture {
    static constexpr int Other = 60002;

    Properties() {
        table("MstHero", R"([{"id": 60001, "base_attack": 1000, "advance_rate": 1250, "advance_wear_rate": 2500},
                             {"id": 60002, "base_attack": 1000}])");
        me.hero_array[Hero].level = 10;
        me.hero_array[Other] = PlyHero::Create(Other, 10);
    }

    // Each hero has 10000 before any rate.
    std::pair<BigInt, BigInt> attacks() {
        // Fields set directly do not update the stored properties, so without this the figures of
        // an earlier step would be read.
        me.recalculate(false);
        return {attackOf(Hero), attackOf(Other)};
    }
    static std::pair<BigInt, BigInt> are(BigInt first, BigInt second) { return {first, second}; }
};

TEST_F(Properties, StarsRebirthsAndAwakeningsMultiplyTheAttack) {
    PlyHero& hero = me.hero_array[Hero];
    EXPECT_EQ(attacks(), are(10000, 10000));
    // The battle points are the attack times the level: (10000 + 10000) * 10.
    EXPECT_EQ(me.battle_point, 200000);
    EXPECT_EQ(me.hero_property_array[Hero].size(), 38);
    hero.star = 5;
    hero.reborn_level = 3;
    // Five stars give 1.25 and three rebirths double three times, so the factor is 1.25 * 8 = 10.
    EXPECT_EQ(attacks(), are(100000, 10000));
    hero.advance_level = 2;
    // Two awakenings add 2 * 1250 for both heroes and a further 2 * 2500 for their owner: a
    // quarter for the other hero, three quarters for this one.
    EXPECT_EQ(attacks(), are(175000, 12500));
    EXPECT_EQ(me.hero_battle_point_array[Hero], 1750000);
    hero.level = 0;
    // A hero at level 0 has no attack, yet its awakenings still raise the other's.
    EXPECT_EQ(attacks(), are(0, 12500));
}

TEST_F(Properties, OneHeroOfLevel10GivesTheWorkedFigures) {
    table("MstHero", R"([{"id": 60001, "base_attack": 5}])");
    PlyHero& hero = me.hero_array[Hero];
    // One star adds 5%, and 52.5 is cut to 52.
    for (const auto& [star, reborn, attack] : {std::tuple{0, 0, 50}, {1, 0, 52}, {0, 3, 400}}) {
        hero.star = star;
        hero.reborn_level = reborn;
        EXPECT_EQ(attacks(), are(attack, 0));
        EXPECT_EQ(me.battle_point, attack * 10);
    }
    // A hero without a row still has every property, all 0.
    EXPECT_EQ(me.hero_property_array[Other].size(), 38);
    EXPECT_EQ(me.hero_battle_point_array[Other], 0);

    // An artifact at level 0 adds its rate of level 0, though its special effect needs level 1.
    table("MstArtifact", R"([{"id": 7, "normal_rate": 2000, "normal_level_rate": 1000, "type": 5, "value": 900}])");
    me.artifact_array[Jade] = {Jade, 0};
    hero.reborn_level = 0;
    me.advertise_info.energy_buff_end_time = CommonUtil::GetCurrentTime() + 1;
    // The rate is normal_rate + (level - 1) * normal_level_rate, so level 0 gives 2000 - 1000 =
    // 10%.
    EXPECT_EQ(attacks(), are(55, 0));
    for (const int id : {Hero, Other}) EXPECT_EQ(me.getHeroPropertyValue(id, BattleProperty::coin_rate), 10000);
    EXPECT_EQ(me.getPropertyValue(BattleProperty::attack_point), 0);
}

// At level 3 the common rate is 750 + 2 * 250 = 1250 and the worn one 1500 + 2 * 500 = 2500.
TEST_F(Properties, CompanionsAndKillRecordsAddTheirRates) {
    const char* companion =
        R"([{"id": 7, "normal_rate": 750, "normal_level_rate": 250, "wear_rate": 1500, "wear_level_rate": 500}])";
    for (const char* name : {"MstAncientWeapon", "MstAnimal", "MstArtifact"}) table(name, companion);
    table("MstMonsterRecord", R"([{"id": 2, "normal_rate": 1250, "wear_rate": 5000}])");

    // The 100 in the last field doubles both rates of the weapon, to 2500 and 5000.
    me.ancient_weapon_array[Jade] = {Jade, 3, 100};
    EXPECT_EQ(attacks(), are(12500, 12500));
    me.hero_array[Hero].wear_equip_id = me.hero_array[Other].wear_equip_id = Jade;
    // Both heroes name the same weapon, but only the first one gets its worn rate.
    EXPECT_EQ(attacks(), are(17500, 12500));
    me.ancient_weapon_array.clear();

    me.animal_array[Jade] = {Jade, 3, 0};
    EXPECT_EQ(attacks(), are(11250, 11250));
    // An animal's worn rate reaches both heroes, and holding two places does not count it twice.
    me.animal_wear_array = {{1, {1, Jade}}, {2, {2, Jade}}};
    EXPECT_EQ(attacks(), are(13750, 13750));
    me.animal_array.clear();

    me.artifact_array[Jade] = {Jade, 3};
    me.monster_record_array[Other] = {Other, 2, 0};
    // Artifact and record add 1250 each for both heroes, and the record's 5000 goes only to its
    // own hero.
    EXPECT_EQ(attacks(), are(12500, 17500));
}

// The base still fits a 32-bit int, but ten times it does not.
TEST_F(Properties, ATermPast32BitsDoesNotWrap) {
    table("MstHero", R"([{"id": 60001, "base_attack": 2000000000}])");
    EXPECT_EQ(attacks(), are(20000000000, 0));
}

TEST_F(Properties, TheEnergyBuffRaisesTheCoinRateUntilTheSecondItEnds) {
    table("MstArtifact", R"([{"id": 7, "type": 5, "value": 2500}, {"id": 8, "type": 5, "value": 900}])");
    me.artifact_array = {{7, {7, 1}}, {8, {8, 0}}};
    const auto coinRateAt = [this](int now) {
        setTime(now);
        PlayerModule::Instance().onUpdateSecond();
        return me.getHeroPropertyValue(Other, BattleProperty::coin_rate);
    };
    EXPECT_EQ(coinRateAt(1000), 0);
    EXPECT_DONE(me.getEnergyBuff());
    EXPECT_REFUSED(me.getEnergyBuff());
    EXPECT_EQ(me.advertise_info.energy_buff_end_time, 87400);
    EXPECT_EQ(coinRateAt(87000), 12500);
    // With 400 seconds left a new buff is added to the old end, 87400 + 86400 = 173800, so the
    // remaining time is not lost.
    EXPECT_DONE(me.getEnergyBuff());
    EXPECT_EQ(coinRateAt(173799), 12500);
    EXPECT_EQ(coinRateAt(173800), 0);
}

}  // namespace
}  // namespace wren
