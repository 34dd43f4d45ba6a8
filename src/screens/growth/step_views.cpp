/*
 * Draws and sells the steps of two ladders with one cell template. A constant Ladder supplies the
 * texts and the pointers to the row getter, level column, counter and purchase, so the cell has no
 * branch for either kind. The player's count of steps taken decides both what a cell shows and
 * whether its step may be bought, which keeps the purchases in order. Each view builds its cells
 * from the config and scrolls to the latest step.
 */
#include "screens/growth/step_views.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

// All that tells one ladder from the other.
template <class Row>
struct Ladder {
    const char* layout;
    const char* stepName;
    // Whose level a step asks for.
    const char* climberName;
    const char* itemName;
    // From here on the fields are pointers to members, applied to the master data, a row or the
    // player with .* in the cell.
    const Row* (MasterManager::*getRow)(int) const;
    int Row::*needLevel;
    int PlayerState::*stepsTaken;
    bool (PlyPlayer::*upgrade)();
};

// It must keep static storage, since StepCell takes it by reference as a template argument.
constexpr Ladder<MstRoleStar> RoleStars{
    .layout = "RoleStarCell",
    .stepName = "神元之力",
    .climberName = "角色",
    .itemName = "神元石",
    .getRow = &MasterManager::getRoleStar,
    .needLevel = &MstRoleStar::need_level,
    .stepsTaken = &PlayerState::role_star_level,
    .upgrade = &PlyPlayer::upgradeRoleStar,
};

constexpr Ladder<MstSwordAdvance> SwordAdvances{
    .layout = "SwordAdvanceCell",
    .stepName = "化圣",
    .climberName = "剑灵",
    .itemName = "圣灵草",
    .getRow = &MasterManager::getSwordAdvance,
    .needLevel = &MstSwordAdvance::need_sword_level,
    .stepsTaken = &PlayerState::sword_advance_level,
    .upgrade = &PlyPlayer::upgradeSwordAdvance,
};

// Its id is the level that the step reaches.
template <const auto& ladder>
class StepCell : public IdCell {
public:
    explicit StepCell(int id) : IdCell(ladder.layout, id) {}

    void onRefresh() override {
        Level->setText(fmt::format("{}{}级", ladder.stepName, id));
        // The parentheses around the member pointer are required, because a call binds more
        // tightly than .* does.
        const auto* row = (master().*ladder.getRow)(id);
        if (!row) return;

        Property->setText("获得属性：" + propertyText(row->property));
        SwordLevel->setText(fmt::format("{} Lv{}", ladder.climberName, row->*ladder.needLevel));
        ItemCount->setText(fmt::format("{} x{}", ladder.itemName, row->cost_item_count));
        CoinCount->setText("金币 x" + CommonUtil::FormatNumber(row->cost_coin));

        // The count covers all steps up to it: with 4 taken, cells 1 to 4 are finished and cell 5
        // still shows its button.
        const bool isTaken = player().*ladder.stepsTaken >= id;
        UpgradeBtn->node().setActive(!isTaken);
        FinishState->node().setActive(isTaken);
        Bg->color = CommonUtil::GetColor(isTaken ? "#FFFFFF" : "#7E7E7E");
    }

private:
    void onUpgradeBtnClick() {
        // Just the next step passes: with 4 taken, step 5 does because 5 - 1 = 4, while step 7
        // gets the notice. The subtraction is done in 64 bits, so it cannot overflow an int.
        if (player().*ladder.stepsTaken != std::int64_t{id} - 1) return toast("请先解锁上一级");

        (player().*ladder.upgrade)();
        // Redrawing this cell is enough: when the count goes from 4 to 5, the finished test
        // changes for step 5 alone.
        onRefresh();
    }

    CellButton UpgradeBtn{this, "UpgradeBtn", [this] { onUpgradeBtnClick(); }};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> Property{this, "Property"};
    CellWidget<Text> SwordLevel{this, "SwordLevel"};
    CellWidget<Text> ItemCount{this, "ItemCount"};
    CellWidget<Text> CoinCount{this, "CoinCount"};
    CellWidget<Text> FinishState{this, "FinishState"};
    CellWidget<Image> Bg{this, ""};
};

using RoleStarCell = StepCell<RoleStars>;
using SwordAdvanceCell = StepCell<SwordAdvances>;

}  // namespace

void UIRoleStarView::initRoleStarList() {
    RoleStarGroup.resetFromKeys<RoleStarCell>(master().MstRoleStarDict);
    // Cell indexes count from 0, so level 5 scrolls to index 4. With no step taken, max lifts 0 to
    // 1 and the list starts at index 0 instead of -1.
    RoleStarGroup.scrollToCell(std::max(player().role_star_level, 1) - 1);
}

void UISwordAdvanceView::initSwordAdvanceList() {
    SwordAdvanceGroup.resetFromKeys<SwordAdvanceCell>(master().MstSwordAdvanceDict);
    SwordAdvanceGroup.scrollToCell(std::max(player().sword_advance_level, 1) - 1);
}

}  // namespace wren
