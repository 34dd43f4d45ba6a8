// Sends the player to the store's review page, and then pays a reward, once.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UITapRewardView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }
    void onUpdateSecond() override { onRefresh(); }
    void onRefresh();

private:
    void onGetRewardBtnClick();

    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", [this] { onGetRewardBtnClick(); });
};

}  // namespace wren
