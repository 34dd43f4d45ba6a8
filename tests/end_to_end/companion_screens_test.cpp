/*
 * Plays through the screens of the three companion families, which share one layout and here one
 * set of rows. The fixture replaces the tables before the title is shown, and open() sets the path
 * prefixes that cell(), slot() and popup() build on, so it has to come before them. The tests then
 * change the player directly, press buttons and read the texts back. Rates are in hundredths of a
 * percent: 101 shows as 1.01%.
 */
#include <fmt/core.h>

#include "end_to_end/played_game.h"

namespace wren {
namespace {

using namespace testing;

// Each family has these three, out of order. Their ids are those of items, which serve as their chips.
constexpr const char* Companions = R"(
    {"id":1002,"name":"乙","quality":3,"normal_rate":101,"normal_level_rate":0,"wear_rate":0,"wear_level_rate":0,
     "advance_coin":500,"desc":"","type":1,"value":0},
    {"id":1003,"name":"丙","quality":1,"normal_rate":101,"normal_level_rate":0,"wear_rate":0,"wear_level_rate":0,
     "advance_coin":500,"desc":"","type":1,"value":0},
    {"id":1001,"name":"甲","quality":2,"normal_rate":101,"normal_level_rate":100,"wear_rate":301,"wear_level_rate":200,
     "advance_coin":1000,"desc":"签到翻倍","type":1,"value":10000})";
// The ids run on without a gap, 1001 to 1003, because cell() turns an id into a list position by
// subtracting First.
enum { First = 1001, Second, Third };
constexpr int TopLevel = 8;

struct CompanionScreens : PlayedGame {
    CompanionScreens() {
        for (const char* table : {"MstAnimal", "MstAncientWeapon", "MstArtifact"}) useRows(table, {Companions});
        std::vector<std::string> steps;
        // Each level from 1 to 8 costs two chips. There is no row beyond TopLevel, which makes it
        // the last level that can be reached.
        for (int level = 1; level <= TopLevel; ++level)
            steps.push_back(fmt::format(R"({{"id":{},"need_chip_count":2}})", level));
        useRows("MstChipUpgrade", steps);
        showTitle();
    }

    void open(const std::string& family) {
        root = "UI" + family + "/ContentRoot/";
        list = root + family + "List";
        game->open("UI" + family);
    }
    // Replaces the whole stock of the item instead of adding to it, so a test knows the exact
    // count afterwards.
    static void setChips(int id, int count) { player().item_array[id] = PlyItem::Create(id, count); }
    std::string cell(int id, std::string_view path) const { return cellOf(list, id - First, path); }
    std::string slot(int pos, std::string_view path) const {
        return fmt::format("{}WearPanel/WearPos{}/{}", root, pos, path);
    }
    std::string popup(const std::string& path) const {
        return root + "WearAnimalDetialPanel/WearAnimalDetialContent/" + path;
    }

    std::string root;
    std::string list;
};

// The first press takes First from nothing to level 1 for two chips, while Second stays at 1/2 for
// want of a chip. Upgrading all then lifts First by seven levels, which uses 14 of its 100 chips,
// and gives Second its first level. First now adds 101 + 7 * 100 = 801 and Second 101, together
// 9.02%. The worn effect is 301 + 7 * 200 = 1701, or 17.01%, but an artifact shows its description
// instead.
TEST_F(CompanionScreens, LevelUpWithChipsFromNothingToTheTop) {
    const std::array<std::string, 3> families[] = {
        {"Animal", "等级 Lv1", "上阵效果：全体攻击提高 17.01%"},
        {"AncientWeapon", "甲 Lv1", "穿戴效果：穿戴者攻击提高 17.01%"},
        {"Artifact", "甲 Lv1", "神器特性：签到翻倍"},
    };
    for (const auto& [family, firstName, topEffect] : families) {
        SCOPED_TRACE(family);
        setChips(First, 2);
        setChips(Second, 1);
        open(family);
        EXPECT_EQ(textOf(cell(First, "NormalRate")), "拥有效果：全体攻击提高 1.01%");
        EXPECT_EQ(colorOf(cell(First, "UpgradeCost")), "#67FF00FF");
        EXPECT_EQ(colorOf(cell(Second, "UpgradeCost")), "#FF0007FF");

        game->click(cell(Second, "UpgradeBtn"));
        EXPECT_EQ(textOf(cell(Second, "UpgradeCost")), "1/2");
        game->click(cell(First, "UpgradeBtn"));
        EXPECT_EQ(textOf(cell(First, "Name")), firstName);
        EXPECT_EQ(textOf(root + "TotalRate"), "累积拥有效果：全体攻击提高 1.01%");

        setChips(First, 100);
        setChips(Second, 2);
        game->click(root + "UpgradeAllBtn");
        EXPECT_EQ(player().getItemCount(First), 100 - 2 * (TopLevel - 1));
        EXPECT_EQ(textOf(cell(First, "UpgradeCost")), "已达最大等级");
        EXPECT_EQ(textOf(cell(First, "WearRate")), topEffect);
        EXPECT_EQ(textOf(root + "TotalRate"), "累积拥有效果：全体攻击提高 9.02%");
        game->click(root + "CloseBtn");
        EXPECT_THAT(views(), Not(Contains("UI" + family)));
    }
}

TEST_F(CompanionScreens, RefineFromLevelSevenAndRoundUpEachEffect) {
    // The third element is a reference, so assigning to it in the loop fills the player's own
    // array.
    const std::tuple<std::string, std::string, OrderedMap<int, RefinedRecord>&> families[] = {
        {"Animal", "消耗灵石 ", player().animal_array},
        {"AncientWeapon", "消耗金币 ", player().ancient_weapon_array},
    };
    for (const auto& [family, label, owned] : families) {
        SCOPED_TRACE(family);
        constexpr int WithoutRow = 9;
        // The numbers are id, level and refinement. First has just reached level 7, where refining
        // begins, and Second at level 6 is still short of it. The entry without a row must add
        // nothing to the total. After one refinement First gives 701 * 1.01 = 708.01, and Second
        // gives 101 * 1.05 = 106.05.
        owned = {{First, {First, 7, 0}}, {Second, {Second, 6, 5}}, {WithoutRow, {WithoutRow, 1, 0}}};
        player().coin = 1500;
        open(family);
        EXPECT_FALSE(isShown(cell(Second, "AdvancePanel")));
        EXPECT_EQ(textOf(cell(First, "AdvancePanel/AdvanceCost")), label + "1000");

        game->click(cell(First, "AdvancePanel/AdvanceBtn"));
        EXPECT_THAT(toastsOfClick(cell(First, "AdvancePanel/AdvanceBtn")), ElementsAre("货币不足"));
        EXPECT_EQ(player().coin, 500);
        EXPECT_EQ(textOf(cell(First, "AdvancePanel/AdvanceLevel")), "精炼等级 Lv1");
        // 708.01 and 106.05 round up to 709 and 107; their sum would round up to 815.
        EXPECT_EQ(textOf(root + "TotalRate"), "累积拥有效果：全体攻击提高 8.16%");
    }
}

// At level 2 with refinement 5 the worn rate is (301 + 200) * 1.05 = 526.05, rounded up to 5.27%.
// Map 50 is reached while the popup is open, and wearing the animal in the second slot must empty
// the first.
TEST_F(CompanionScreens, AnimalsMoveBetweenTheSlotsThatTheMapsHaveOpened) {
    player().animal_array[First] = {First, 2, 5};
    advanceToMapIndex(49);
    open("Animal");
    EXPECT_FALSE(isShown(slot(1, "Lock")));
    EXPECT_TRUE(isShown(slot(2, "Lock")));
    EXPECT_EQ(textOf(slot(2, "LockTips")), "50关");

    game->click(cell(First, "WearBtn"));
    EXPECT_EQ(textOf(popup("WearAnimalName2")), "未解锁");
    EXPECT_FALSE(isShown(popup("WearBtn2")));
    advanceToMapIndex(50);
    game->click(popup("WearBtn1"));
    EXPECT_EQ(textOf(slot(1, "WearRate")), "5.27%");
    game->click(popup("WearBtn2"));
    EXPECT_FALSE(isShown(slot(1, "WearImg")));
    EXPECT_EQ(textOf(slot(1, "WearName")), "");
    EXPECT_EQ(textOf(slot(2, "WearName")), "甲 Lv2");

    game->click(root + "WearAnimalDetialPanel/WearAnimalDetialPanelMaskBtn");
    game->click(cell(Third, "WearBtn"));
    game->click(popup("WearBtn2"));
    EXPECT_EQ(textOf(popup("WearAnimalName2")), "甲 Lv2") << "an animal that is not owned takes no slot";

    // The save is replaced under the open popup, so the press meets a player who has neither the
    // animal nor the second slot.
    DataManager::Instance().createNewSave();
    game->click(popup("WearBtn2"));
    EXPECT_EQ(textOf(popup("WearAnimalName2")), "未解锁");
    EXPECT_EQ(textOf(root + "TotalRate"), "累积拥有效果：全体攻击提高 0.00%");
}

}  // namespace
}  // namespace wren
