// The cells that no screen lists yet, in a grid of the test's own.
#include "battle/battle_module.h"
#include "battle/player_object.h"
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "engine/layout/layouts.h"
#include "screens/growth/bag_cells.h"
#include "screens/growth/skill_state_cell.h"
#include "ui/ui_manager.h"
#include "ui/ui_wrap_group.h"

namespace wren {
namespace {

// Wraps the given cells in a throwaway grid and looks them up afterwards. The indexes in the tests
// are positions after sorting, not the order in which the cells were passed.
struct SpareCells : PlayedGame {
    // Sorts and builds the cells.
    UIWrapGroup list(CellList cells) {
        // The overlay supplies the layout that instantiate looks up by name on the next line. The
        // path given to the group is built on the list's name as well, so a rename has to touch
        // them all.
        assetOverlay.write("Spare.xml", R"(<Node><List name="Spare" columns="4" cell="160 160"/></Node>)");
        UIWrapGroup group(*layouts().instantiate("Spare", UIManager::Instance().GetLayer("TopLayer")),
                          "Spare/SpareView/SpareContent");
        group.resetSorted(std::move(cells));
        return group;
    }
    static WidgetFinder cell(const UIWrapGroup& group, int index) {
        return WidgetFinder(*group.cells().at(index)->gameObject);
    }
};

TEST_F(SpareCells, ShowEquipmentAndItems) {
    launch();
    const auto& [modelId, model] = *master().MstEquipModelDict.begin();
    // This id shows that all 64 bits count: cut to 32 bits it would be 0 and sort before 5 instead
    // of after 6.
    constexpr std::int64_t Beyond32Bits = 1LL << 32;
    player().addEquip({.id = 5, .level = 2, .quality = 4, .model_id = modelId, .is_lock = 1});
    player().addEquip({.id = Beyond32Bits, .level = 3, .quality = 1, .model_id = -1, .upgrade_level = 7});
    // Passed as 2^32, 5, 6 and shown as 5, 6, 2^32. The player owns no piece 6, so the middle cell
    // has to stay blank.
    const UIWrapGroup pieces = list({std::make_shared<EquipCell>(Beyond32Bits, nullptr),
                                     std::make_shared<EquipCell>(5, nullptr), std::make_shared<EquipCell>(6, nullptr)});
    EXPECT_EQ(cell(pieces, 0).text("EquipLevel").text(), "2阶");
    EXPECT_EQ(cell(pieces, 0).image("EquipImg").sprite, UIUtil::LoadSprite(model.equip_path));
    EXPECT_EQ(cell(pieces, 0).text("UpgradeLevel").text(), "");
    EXPECT_TRUE(cell(pieces, 0).child("LockState").isActive());
    EXPECT_EQ(cell(pieces, 1).text("EquipLevel").text(), "") << "the player has no such piece";
    EXPECT_EQ(cell(pieces, 2).text("UpgradeLevel").text(), "7");
    EXPECT_FALSE(cell(pieces, 2).child("LockState").isActive());

    player().coin = 12500;
    // The coin cell is passed first but lands behind id -1, whose count stays empty. 12500 coins
    // are shortened to 12.50K.
    const UIWrapGroup items =
        list({std::make_shared<BagItemCell>(ItemConfigId::coin, nullptr), std::make_shared<BagItemCell>(-1, nullptr)});
    EXPECT_EQ(cell(items, 0).text("ItemCount").text(), "");
    EXPECT_EQ(cell(items, 1).text("ItemCount").text(), "12.50K");
}

TEST_F(SpareCells, FillASkillAsItsCooldownRuns) {
    constexpr int Fire = 11002;
    enterLobby();
    PlayerObject& monster = *BattleModule::Instance().battlePlayer;
    // A quarter of the cooldown as the third value gives a fill of 0.25. Skill 1 is not in the
    // array, so its cell, sorted to the front, has a full fill of 1.
    monster.skillArray = {{Fire, 0, monster.getSkillCd(Fire) / 4}};
    const UIWrapGroup skills = list({std::make_shared<SkillStateCell>(Fire), std::make_shared<SkillStateCell>(1)});
    EXPECT_EQ(cell(skills, 0).image("SkillBg").sprite, UIUtil::LoadSprite("Images/game/material/item/item_skill_0"));
    EXPECT_FLOAT_EQ(cell(skills, 0).image("SkillImg").fillAmount, 1);
    EXPECT_EQ(cell(skills, 1).image("SkillImg").sprite, UIUtil::LoadSprite(master().getItemPath(Fire)));
    EXPECT_FLOAT_EQ(cell(skills, 1).image("SkillImg").fillAmount, 0.25F);
}

}  // namespace
}  // namespace wren
