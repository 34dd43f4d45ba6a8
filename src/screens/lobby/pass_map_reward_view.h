// The pass reward: diamonds for every level left behind, claimed one by one or all at once.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIPassMapRewardView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();
    void onGetRewardBtnClick();
    void onGetAllRewardBtnClick();

    Text& Progress = text("ContentRoot/Progress");
    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", [this] { onGetRewardBtnClick(); });
    UIScaleButton& GetAllRewardBtn = button("ContentRoot/GetAllRewardBtn", [this] { onGetAllRewardBtnClick(); });
};

}  // namespace wren
