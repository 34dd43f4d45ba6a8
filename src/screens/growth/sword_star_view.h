// The sword spirit's level: its stats beside those of the next level, and what that costs.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UISwordStarView : public UIWindowView {
public:
    explicit UISwordStarView(Node& node);

    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();
    void onUpgradeBtnClick();

    Text& NowLevel = text("ContentRoot/NowPanel/NowLevel");
    std::vector<Text*> NowProperty;
    Node& NoPropertyTips = child("ContentRoot/NowPanel/NoPropertyTips");
    Text& NextLevel = text("ContentRoot/NextPanel/NextLevel");
    std::vector<Text*> NextProperty;
    Text& UpgradeCostItem = text("ContentRoot/UpgradeCostItem");
    Image& CostItemImg = image("ContentRoot/UpgradeCostItem/Img");
    Text& UpgradeCostCoin = text("ContentRoot/UpgradeCostCoin");
    Node& NextPanel = child("ContentRoot/NextPanel");
    UIScaleButton& UpgradeBtn = button("ContentRoot/UpgradeBtn", [this] { onUpgradeBtnClick(); });
};

}  // namespace wren
