// The six role talents: the first free roll, and a popup in which one of them is rolled anew.
#pragma once

#include "screens/growth/role_talent_card.h"
#include "ui/ui_base_view.h"

namespace wren {

class UIRoleTalentView : public UIWindowView {
public:
    explicit UIRoleTalentView(Node& node);

    void onCreate() override { closeDetialPanel(); }
    void onFirstFrame() override { onRefresh(); }

private:
    static inline const std::string Content = "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent/";

    void onRefresh();
    void onDetialPanelRefresh();
    void refreshAll();
    void closeDetialPanel();

    void onRefreshBtnClick();
    static void onOpenAllBtnClick();
    void onRoleTalentClick(int pos);
    void onRoleTalentDetialRefreshBtnClick(int type);
    void onRoleTalentDetialReplaceBtnClick();
    void onRoleTalentDetialRemoveBtnClick();

    Text& FirstTips = text("ContentRoot/FirstTips");
    UIScaleButton& RefreshBtn = button("ContentRoot/RefreshBtn", [this] { onRefreshBtnClick(); });
    Text& SecondTips = text("ContentRoot/SecondTips");
    UIScaleButton& OpenAllBtn = button("ContentRoot/OpenAllBtn", onOpenAllBtnClick);
    std::vector<UIScaleButton*> RoleTalent;

    Node& RoleTalentDetialPanel = child("ContentRoot/RoleTalentDetialPanel");
    UIScaleButton& RoleTalentDetialPanelMaskBtn =
        button("ContentRoot/RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn", [this] { closeDetialPanel(); });
    RoleTalentCard current{*this, Content};
    RoleTalentCard candidate{*this, Content + "New"};
    Node& NoCandidateTips = child(Content + "NoCandidateTips");
    std::vector<Text*> RefreshCostItem;
    UIScaleButton& RoleTalentDetialReplaceBtn =
        button(Content + "RoleTalentDetialReplaceBtn", [this] { onRoleTalentDetialReplaceBtnClick(); });
    UIScaleButton& RoleTalentDetialRemoveBtn =
        button(Content + "RoleTalentDetialRemoveBtn", [this] { onRoleTalentDetialRemoveBtnClick(); });

    // The position in the popup, 0 while that is closed.
    int choose_pos = 0;
};

}  // namespace wren
