/*
 * Builds a cell for each configured role form, with one button whose meaning follows the form's
 * state: unlock, choose or cancel. A click changes the player state and then has the view redraw
 * the whole list, because choosing one form takes the mark off another.
 */
#include "screens/growth/role_form_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"
#include "util/common_util.h"

namespace wren {
namespace {

class RoleFormCell : public IdCell {
public:
    RoleFormCell(int id, UIRoleFormView& mainView) : IdCell("RoleFormCell", id), mainView(mainView) {}

    void onRefresh() override {
        const MstRoleForm* row = master().getRoleForm(id);
        if (!row) return;

        Img->sprite = UIUtil::LoadSprite(row->path);
        Level->setText(row->name);
        Property1->setText(propertyText(row->property1));
        Property2->setText(propertyText(row->property2));
        Property3->setText(propertyText(row->property3));
        NeedLevel->setText(fmt::format("角色 Lv{}", row->need_level));
        ItemCount->setText(fmt::format("菩提之心 x{}", row->cost_item));
        CoinCount->setText("金币 x" + CommonUtil::FormatNumber(row->cost_coin));

        ChooseState->node().setActive(isActive());
        // Label and click handler must test the states in the same order, or the button would do
        // something other than it says.
        UnlockBtn->setString(isActive() ? "取消" : isOwned() ? "选择" : "解锁");
        // The picture tells owned from locked, so an active form and one that can be chosen look
        // alike here and differ in label and mark.
        UnlockBtn->setImage(UIUtil::LoadSprite(isOwned() ? "Images/ui/button_jade" : "Images/ui/button_gold"));
    }

private:
    bool isOwned() const { return player().role_form_array.contains(id); }
    // A matching role_form_id is not enough: the form must be owned as well.
    bool isActive() const { return isOwned() && player().role_form_id == id; }

    void onUnlockBtnClick() {
        // An active form is also an owned one, so this test has to come first; after the isOwned
        // test its branch would be unreachable.
        if (isActive())
            player().removeRoleForm();
        else if (isOwned())
            player().useRoleForm(id);
        else
            player().unlockRoleForm(id);
        mainView.refreshAll();
    }

    UIRoleFormView& mainView;
    CellButton UnlockBtn{this, "UnlockBtn", [this] { onUnlockBtnClick(); }};
    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> Property1{this, "Property1"};
    CellWidget<Text> Property2{this, "Property2"};
    CellWidget<Text> Property3{this, "Property3"};
    CellWidget<Text> NeedLevel{this, "NeedLevel"};
    CellWidget<Text> ItemCount{this, "ItemCount"};
    CellWidget<Text> CoinCount{this, "CoinCount"};
    CellWidget<Image> ChooseState{this, "ChooseState"};
};

}  // namespace

void UIRoleFormView::initRoleFormList() {
    // Locked forms are listed too, since the keys come from the config and not from what the
    // player owns.
    RoleFormGroup.resetFromKeys<RoleFormCell>(master().MstRoleFormDict, *this);
}

}  // namespace wren
