/*
 * Drives the hero list through buying levels, raising stars, rebirth, unlocking and wearing a
 * weapon. Each test gives the player just the coins or chips that a step needs, presses the button
 * in the hero's cell, and checks the cell's texts against the player and the tables. Prices come
 * from the rows, so the tests hold when those numbers change.
 */
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace testing;

// The list starts with hero 1, whom a tap sends; the player's first hero comes next.
const std::string FirstHero = cellOf("UIHero/ContentRoot/HeroList", 1) + "/";
const std::string LastHero = cellOf("UIHero/ContentRoot/HeroList", 25) + "/";
constexpr int FirstId = PlyPlayer::FirstHeroId;
constexpr int LastId = 60025;

struct HeroScreen : PlayedGame {
    HeroScreen() { showTitle(); }
};

TEST_F(HeroScreen, BuysTheLevelsThatTheCoinsPayFor) {
    const int price = master().getHero(FirstId)->base_upgrade_coin;
    // Reaching level n costs n times the base price. With a price of 10 the player holds 91 coins,
    // pays 20 + 30 + 40 for levels 2 to 4, and keeps 1.
    player().coin = price * (2 + 3 + 4) + 1;
    game->open("UIHero");
    game->click(FirstHero + "UnlockPanel/UpgradeLevelBtn3");
    EXPECT_EQ(textOf(FirstHero + "Level"), "4级");
    EXPECT_EQ(player().coin, 1);

    EXPECT_THAT(toastsOfClick(FirstHero + "UnlockPanel/UpgradeStarBtn"), Contains("材料不足"));
    game->click("UIHero/ContentRoot/CloseBtn");
    EXPECT_THAT(views(), Not(Contains("UIHero")));
}

TEST_F(HeroScreen, RaisesTheStarWithChipsAndIsRebornOnlyAtTheLevelLimit) {
    const MstHero& row = *master().getHero(FirstId);
    // The first star uses up all chips but one. The second costs twice as many, so the cost text
    // reads 1 out of double the first price.
    player().addItem(FirstId, row.star_need_chip + 1);
    // One level short of the limit, so that the first attempt at rebirth is refused with a
    // message.
    player().hero_array[FirstId].level = row.level_limit - 1;
    game->open("UIHero");
    game->click(FirstHero + "UnlockPanel/UpgradeStarBtn");
    EXPECT_EQ(player().getItemCount(FirstId), 1);
    EXPECT_EQ(textOf(FirstHero + "Star"), "1星");
    EXPECT_EQ(textOf(FirstHero + "UnlockPanel/UpgradeStarCost"),
              fmt::format("升星消耗碎片：1/{}", 2 * row.star_need_chip));

    EXPECT_THAT(toastsOfClick(FirstHero + "UnlockPanel/RebornBtn"),
                ElementsAre(fmt::format("该操作需达到{}级", row.level_limit)));
    player().hero_array[FirstId].level = row.level_limit;
    game->click(FirstHero + "UnlockPanel/RebornBtn");
    EXPECT_EQ(textOf(FirstHero + "Level"), "1级");
    EXPECT_EQ(textOf(FirstHero + "RebornLevel"), "1次");
    // Reborn once, every level costs ten times as much.
    EXPECT_THAT(textOf(FirstHero + "UnlockPanel/UpgradeLevelCost"),
                EndsWith("/" + CommonUtil::FormatNumber(BigInt(2) * row.base_upgrade_coin * 10)));
}

TEST_F(HeroScreen, UnlocksAHeroAtTheFarEndAndMovesAWeaponToIt) {
    const int weapon = 101001;
    player().addItem(LastId, master().getHero(LastId)->unlock_need_chip);
    player().addItem(weapon, master().getChipUpgrade(1)->need_chip_count);
    // The weapon has to be owned and worn by the first hero beforehand, or there would be nothing
    // to move. Wearing it on the last hero takes it from the first.
    ASSERT_TRUE(player().ancientWeaponUpgrade(weapon) && player().ancientWeaponWear(FirstId, weapon));
    game->open("UIHero");
    game->click(LastHero + "UnlockBtn");
    game->click(LastHero + "UnlockPanel/WearBtn");

    const std::string cell =
        cellOf("UIHero/ContentRoot/WearEquipDetialPanel/WearEquipDetialContent/WearAncientWeaponList", 0) + "/";
    EXPECT_EQ(textOf(cell + "State"), master().getHeroName(FirstId) + "穿戴");
    EXPECT_THROW(game->click(LastHero + "UnlockPanel/RebornBtn"), std::runtime_error) << "the popup covers the list";
    game->click(cell + "WearBtn");
    EXPECT_EQ(textOf(cell + "State"), "当前穿戴");
    EXPECT_EQ(player().hasAncientWeaponWear(weapon)->id, LastId);
}

}  // namespace
}  // namespace wren
