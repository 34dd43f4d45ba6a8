// The sword spirit's level: its stats beside those of the next level, and what that costs.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

// Binds the widgets of both stat columns to members as the window is built, then draws them
// through onRefresh on the first frame, while a press of UpgradeBtn goes to onUpgradeBtnClick.
class UISwordStarView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    // Both columns are looked up with this one count, so a stat can keep the same index in
    // NowProperty and NextProperty.
    static constexpr int StatCount = 7;

    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();
    void onUpgradeBtnClick();

    Text& NowLevel = text("ContentRoot/NowPanel/NowLevel");
    std::vector<Text*> NowProperty = texts("ContentRoot/NowPanel/NowProperty", StatCount);
    Node& NoPropertyTips = child("ContentRoot/NowPanel/NoPropertyTips");
    Text& NextLevel = text("ContentRoot/NextPanel/NextLevel");
    std::vector<Text*> NextProperty = texts("ContentRoot/NextPanel/NextProperty", StatCount);
    Text& UpgradeCostItem = text("ContentRoot/UpgradeCostItem");
    Image& CostItemImg = image("ContentRoot/UpgradeCostItem/Img");
    Text& UpgradeCostCoin = text("ContentRoot/UpgradeCostCoin");
    Node& NextPanel = child("ContentRoot/NextPanel");
    UIScaleButton& UpgradeBtn = button("ContentRoot/UpgradeBtn", [this] { onUpgradeBtnClick(); });
};

}  // namespace wren
