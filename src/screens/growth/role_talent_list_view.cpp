/*
 * Lists the configured role talents and opens a detail screen for the one clicked. The two screens
 * share no direct link: the id passes through viewCallBackParam in the data manager.
 */
#include "screens/growth/role_talent_list_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

class RoleTalentCell : public IdCell {
public:
    explicit RoleTalentCell(int id) : IdCell("RoleTalentCell", id) {}

    void onRefresh() override { showRoleTalent(id, *Quality, *Name); }

private:
    void onClickBtnClick() const {
        ParamInfo param;
        param.intParam1 = id;
        // Must be stored before OpenUI, because the detail screen reads the id from there when it
        // draws its first frame.
        DataManager::Instance().viewCallBackParam = param;
        UIManager::Instance().OpenUI("UIRoleTalentDetial");
    }

    CellButton ClickBtn{this, "", [this] { onClickBtnClick(); }};
    CellWidget<Image> Quality{this, ""};
    CellWidget<Text> Name{this, "Text"};
};

}  // namespace

void UIRoleTalentListView::initRoleTalentList() {
    RoleTalentGroup.resetFromKeys<RoleTalentCell>(master().MstRoleTalentDict);
}

void UIRoleTalentDetialView::onRefresh() {
    card.show(DataManager::Instance().viewCallBackParam.intParam1);
}

}  // namespace wren
