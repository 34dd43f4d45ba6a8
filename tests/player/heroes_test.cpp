/*
 * Checks how heroes and the collections around them are unlocked, levelled, advanced and worn.
 * Chips are items that carry the id of what they upgrade, while levels and advances are paid in
 * coins. The purses are chosen to run out just before a step or to outlast a cap, so a refusal
 * points to one cause. Weapons, cloths, skills, artifacts and animals share the id Jade and
 * therefore draw on the same chips.
 */
#include "player_fixture.h"

namespace wren {
namespace {

struct Heroes : PlayerFixture {
    Heroes() {
        table("MstHero",
              R"([{"id": 60001, "base_attack": 1, "level_limit": 5, "base_upgrade_coin": 100, "reborn_limit": 1,
                              "star_need_chip": 3, "star_limit": 2, "advance_coin": 1000},
                             {"id": 60002, "unlock_need_chip": 5}])");
        for (const char* name : {"MstAncientWeapon", "MstAncientCloth", "MstSkill", "MstArtifact", "MstAnimal"})
            table(name, R"([{"id": 7, "advance_coin": 1000}, {"id": 8}])");
        table("MstChipUpgrade", R"([{"id": 1, "need_chip_count": 5}, {"id": 2, "need_chip_count": 6},
                                    {"id": 3, "need_chip_count": 7}])");
    }

    PlyHero& hero() { return me.hero_array[Hero]; }
};

TEST_F(Heroes, ChipsUnlockAHeroAndBuyItsStars) {
    EXPECT_REFUSED(me.unlockHero(60002), "材料不足");
    me.addItem(60002, 10);
    // The chips are there, but a hero who is not yet unlocked gains no star.
    EXPECT_REFUSED(me.upgradeHeroStar(60002));
    EXPECT_DONE(me.unlockHero(60002));
    EXPECT_REFUSED(me.unlockHero(60002));
    EXPECT_EQ(me.hero_array[60002].level, 1);
    EXPECT_EQ(me.getItemCount(60002), 5);
    EXPECT_EQ(me.getMaxHeroId(), 60002);

    // The first star costs 3 chips and the second 6: the 5 left are one short, and one more chip
    // reaches star_limit.
    me.addItem(Hero, 8);
    EXPECT_DONE(me.upgradeHeroStar(Hero));
    EXPECT_REFUSED(me.upgradeHeroStar(Hero), "材料不足");
    me.addItem(Hero, 1);
    EXPECT_DONE(me.upgradeHeroStar(Hero));
    EXPECT_REFUSED(me.upgradeHeroStar(Hero), "已达最大等级");
}

TEST_F(Heroes, LevelsAreBoughtAsFarAsCountCoinsAndCapAllow) {
    // Reaching level n costs n * 100 coins, so this pays for levels 2, 3 and 4 and is one coin
    // short of the 500 for level 5.
    me.coin = 200 + 300 + 400 + 499;
    EXPECT_REFUSED(me.buyHero(Hero, 0));
    EXPECT_DONE(me.buyHero(Hero, 1));
    EXPECT_EQ(hero().level, 2);
    // Asking for 10 levels buys the two that the coins allow and still counts as done.
    EXPECT_DONE(me.buyHero(Hero, 10));
    EXPECT_EQ(attackOf(Hero), 4);
    EXPECT_REFUSED(me.buyHero(Hero, 10));
    EXPECT_REFUSED(me.rebornHero(Hero), "该操作需达到5级");

    me.coin = 20000;
    // Just the step to level 5 is bought, for 500, since level_limit is 5. The rebirth lifts that
    // cap, and the next purchase takes 14000.
    EXPECT_DONE(me.buyHero(Hero, 1000));
    EXPECT_REFUSED(me.buyHero(Hero, 1), "已达最大等级");
    EXPECT_DONE(me.rebornHero(Hero));
    EXPECT_DONE(me.buyHero(Hero, 1000));
    EXPECT_EQ(me.coin, 20000 - 500 - 14000);
    EXPECT_REFUSED(me.rebornHero(Hero), "已达最大等级");
}

TEST_F(Heroes, AdvancesCostAGeometricSumAndStopAtTheirCaps) {
    EXPECT_EQ(PlyPlayer::calBuyHeroNeedCoin(0, 1, 1000, 1.15F), 1000);
    // The sum starts at the current level: 1000 * (2^2 + 2^3 + 2^4) = 28000.
    EXPECT_EQ(PlyPlayer::calBuyHeroNeedCoin(2, 3, 1000, 2), 28000);
    EXPECT_REFUSED(me.advanceAnimal(Jade, 1));
    EXPECT_REFUSED(me.advanceHero(Hero, 1), "货币不足");

    me.ancient_weapon_array[Jade] = me.animal_array[Jade] = {Jade, 1, 95};
    const BigInt purse = me.coin = BigInt::powerOfTen(30);
    // The weapon starts at 95 and is capped at 100, so 5 of the 10 advances are bought. The closed
    // form below sums those five prices, and its tolerance leaves room for rounding of the growth
    // factor.
    EXPECT_DONE(me.advanceAncientWeapon(Jade, 10));
    EXPECT_NEAR((purse - me.coin).toDouble() / (1000 * (std::pow(1.15, 100) - std::pow(1.15, 95)) / 0.15), 1, 1e-5);
    EXPECT_REFUSED(me.advanceAncientWeapon(Jade, 1), "最大等级100级");
    EXPECT_DONE(me.advanceAnimal(Jade, 4));
    EXPECT_EQ(me.animal_array[Jade].advance_level, 99);
    EXPECT_DONE(me.advanceHero(Hero, 1000));
    EXPECT_EQ(hero().advance_level, 400);
    EXPECT_REFUSED(me.advanceHero(Hero, 1), "最大等级400级");
}

TEST_F(Heroes, EachCollectionGainsTheLevelsThatItsChipsPayFor) {
    for (const auto upgrade : {&PlyPlayer::ancientWeaponUpgrade, &PlyPlayer::ancientClothUpgrade,
                               &PlyPlayer::skillUpgrade, &PlyPlayer::artifactUpgrade, &PlyPlayer::animalUpgrade}) {
        // From nothing, 17 chips pay 5 + 6 for two levels; the 6 left are one short of the third,
        // which costs 7.
        me.item_array[Jade] = {Jade, 17};
        EXPECT_DONE((me.*upgrade)(Jade));
        EXPECT_EQ(me.getItemCount(Jade), 6);
        EXPECT_REFUSED((me.*upgrade)(Jade));
    }
    EXPECT_EQ(me.ancient_cloth_array[Jade].level, 2);
    EXPECT_EQ(me.skill_array[Jade].level, 2);

    me.animal_array[Jade].advance_level = 9;
    me.addItem(Jade, 100);
    me.addItem(8, 100);
    EXPECT_DONE(me.ancientWeaponUpgradeAll() && me.artifactUpgradeAll() && me.animalUpgradeAll());
    EXPECT_EQ(me.animal_array, (OrderedMap<int, PlyAnimal>{{Jade, {Jade, 3, 9}}, {8, {8, 3, 0}}}));
    // Three collections draw on the chips of id 8, and each spends 5 + 6 + 7 = 18 to reach level
    // 3, the last row of the table.
    EXPECT_EQ(me.getItemCount(8), 100 - 3 * 18);
    EXPECT_EQ(me.getArtifactLevel(), 6);
}

TEST_F(Heroes, APieceIsWornInOnePlaceOnly) {
    EXPECT_REFUSED(me.ancientWeaponWear(Hero, Jade) || me.ancientClothWear(Jade) || me.skillWear(1, Jade) ||
                   me.artifactWear(1, Jade));
    me.ancient_weapon_array[Jade] = me.animal_array[Jade] = {Jade, 1};
    me.ancient_cloth_array[Jade] = me.artifact_array[Jade] = {Jade, 1};
    me.hero_array[60002] = PlyHero::Create(60002);

    // The second call moves the weapon and leaves the first hero's wear_equip_id at 0, so no
    // weapon is on two heroes.
    EXPECT_DONE(me.ancientWeaponWear(Hero, Jade) && me.ancientWeaponWear(60002, Jade));
    EXPECT_EQ(hero().wear_equip_id, 0);
    EXPECT_DONE(me.ancientWeaponTakeoff(60002));
    EXPECT_EQ(me.hasAncientWeaponWear(Jade), nullptr);
    EXPECT_DONE(me.ancientClothWear(Jade));
    EXPECT_REFUSED(me.ancientClothWear(Jade));
    EXPECT_DONE(me.artifactWear(2, Jade) && me.artifactWear(3, Jade));
    // The slot that the artifact left stays in the array with 0 in it.
    EXPECT_EQ(me.artifact_wear_array, (WearSlots{{2, {2, 0}}, {3, {3, Jade}}}));

    table("MstMap", R"([{"id": 1, "total_level": 998}])");
    EXPECT_REFUSED(me.animalWear(6, Jade));
    // The map level is all that changes between the two calls, so it is what opens slot 6.
    me.choose_map_level = 2;
    EXPECT_DONE(me.animalWear(6, Jade));
}

}  // namespace
}  // namespace wren
