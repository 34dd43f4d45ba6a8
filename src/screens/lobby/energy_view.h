// Starts the daily energy buff by an advert, and shows how long it still runs.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIEnergyView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

    void onRefresh() override;

private:
    static void onGetRewardBtnClick();

    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", onGetRewardBtnClick);
    Text& EndTime = text("ContentRoot/EndTime");
    Text& Caption = text("ContentRoot/Caption");
};

}  // namespace wren
