// A player may hold things that the tables no longer have. Their cells stay as their layouts made them.
#include "end_to_end/played_game.h"

namespace wren {
namespace {

using namespace testing;

// An id that the tables must not contain; every test value below rests on that.
constexpr int Gone = 999;

// Plants the same missing id in a hero, an ancient weapon, a worn animal and a role talent with
// its candidate. The records go straight into the player's arrays, since no screen could hand out
// something without a row.
struct RowlessRecords : PlayedGame {
    RowlessRecords() {
        showTitle();
        // The player is moved to the map that animal position 1 requires, so that the slot counts
        // as open and draws what it holds.
        advanceToMapIndex(PlyPlayer::getAnimalPosRequire(1));
        player().hero_array[Gone] = PlyHero::Create(Gone, 5);
        player().ancient_weapon_array[Gone] = {Gone, 3, 2};
        player().animal_wear_array[1] = {1, Gone};
        player().role_talent_array[1] = {.id = 1, .talent_id = Gone, .new_talent_id = Gone};
    }
};

// Visits four screens in turn, closing each before the next. An empty text means that the cell was
// left as it was laid out: the missing row neither stops the screen nor leaves half of a text.
TEST_F(RowlessRecords, LeaveTheirCellsAsTheLayoutMadeThem) {
    game->open("UIHero");
    game->click(cellOf("UIHero/ContentRoot/HeroList", 1, "UnlockPanel/WearBtn"));
    const std::string weapon =
        cellOf("UIHero/ContentRoot/WearEquipDetialPanel/WearEquipDetialContent/WearAncientWeaponList", 0) + "/";
    EXPECT_THAT((std::array{textOf(weapon + "Name"), textOf(weapon + "NormalRate"), textOf(weapon + "State")}),
                Each(""));
    game->close("UIHero");

    game->open("UIHeroAdvance");
    const std::string awakening = cellOf("UIHeroAdvance/ContentRoot/HeroAdvanceList", 0) + "/";
    EXPECT_THAT((std::array{textOf(awakening + "Name"), textOf(awakening + "Level"), textOf(awakening + "BuyCost1")}),
                Each(""));
    game->close("UIHeroAdvance");

    game->open("UIAnimal");
    const std::string slot = "UIAnimal/ContentRoot/WearPanel/WearPos1/";
    EXPECT_TRUE(isShown(slot + "WearImg")) << "the slot is taken, by something that cannot be drawn";
    EXPECT_EQ(textOf(slot + "WearName"), "");
    game->click(cellOf("UIAnimal/ContentRoot/AnimalList", 0, "WearBtn"));
    EXPECT_EQ(textOf("UIAnimal/ContentRoot/WearAnimalDetialPanel/WearAnimalDetialContent/WearAnimalName1"), "");
    game->close("UIAnimal");

    game->open("UIRoleTalent");
    EXPECT_EQ(textOf("UIRoleTalent/ContentRoot/RoleTalent1/Text"), "");
    game->click("UIRoleTalent/ContentRoot/RoleTalent1");
    const std::string popup = "UIRoleTalent/ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent/";
    EXPECT_EQ(textOf(popup + "Name"), "");
    // The cost line depends on the player's items and not on the talent's row, so it is still
    // filled in.
    EXPECT_EQ(textOf(popup + "RefreshCostItem1"), "气运石 0");
    EXPECT_FALSE(isShown(popup + "RoleTalentDetialReplaceBtn")) << "a candidate without a row cannot be taken";
}

}  // namespace
}  // namespace wren
