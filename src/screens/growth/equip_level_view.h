// The equipment tier screen: the tier that drops now, and the challenge for the next.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIEquipLevelView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();
    void onUpgradeBtnClick();

    UIScaleButton& UpgradeBtn = button("ContentRoot/UpgradeBtn", [this] { onUpgradeBtnClick(); });
    Text& NowLevel = text("ContentRoot/NowLevel");
    Text& NextLevel = text("ContentRoot/NextLevel");
};

}  // namespace wren
