// The six role talents: the first free roll, and a popup in which one of them is rolled anew.
#pragma once

#include "player/ply_player.h"
#include "screens/growth/role_talent_card.h"
#include "ui/ui_base_view.h"

namespace wren {

class UIRoleTalentView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    static constexpr int StoneCount = 3;

    void onCreate() override { closeDetialPanel(); }
    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();
    void onDetialPanelRefresh();
    void refreshAll();
    void closeDetialPanel();
    // The popup's buttons do nothing once the player no longer holds its position, as after a new save.
    bool hasChosenPosition() const;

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
    std::vector<UIScaleButton*> RoleTalent =
        buttons("ContentRoot/RoleTalent", PlyPlayer::RoleTalentCount, [this](int pos) { onRoleTalentClick(pos); });

    Node& RoleTalentDetialPanel = child("ContentRoot/RoleTalentDetialPanel");
    UIScaleButton& RoleTalentDetialPanelMaskBtn =
        button("ContentRoot/RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn", [this] { closeDetialPanel(); });
    WidgetFinder detail{child("ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent")};
    RoleTalentCard current{detail, ""};
    RoleTalentCard candidate{detail, "New"};
    Node& NoCandidateTips = detail.child("NoCandidateTips");
    std::vector<UIScaleButton*> RoleTalentDetialRefreshBtn = detail.buttons(
        "RoleTalentDetialRefreshBtn", StoneCount, [this](int type) { onRoleTalentDetialRefreshBtnClick(type); });
    std::vector<Text*> RefreshCostItem = detail.texts("RefreshCostItem", StoneCount);
    UIScaleButton& RoleTalentDetialReplaceBtn =
        detail.button("RoleTalentDetialReplaceBtn", [this] { onRoleTalentDetialReplaceBtnClick(); });
    UIScaleButton& RoleTalentDetialRemoveBtn =
        detail.button("RoleTalentDetialRemoveBtn", [this] { onRoleTalentDetialRemoveBtnClick(); });

    // The position in the popup, 0 while that is closed.
    int choose_pos = 0;
};

}  // namespace wren
