// Sends the player to the store's review page, and then pays a reward, once.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UITapRewardView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

    void onRefresh() override;

private:
    void onGetRewardBtnClick();

    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", [this] { onGetRewardBtnClick(); });
};

}  // namespace wren
