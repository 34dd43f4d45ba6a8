// The idle reward: the points that the heroes gather every ten minutes, and the diamonds that they are worth.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIMapRewardView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

    void onFirstFrame() override;

private:
    void onRefresh() override;
    void initMapRewardList();
    void onGetRewardBtnClick();
    static void onWatchAdvertiseBtnClick();

    UIWrapGroup MapRewardGroup{node(), "ContentRoot/MapRewardList/MapRewardListView/MapRewardListContent"};
    UIScaleButton& GetRewardBtn = button("ContentRoot/GetRewardBtn", [this] { onGetRewardBtnClick(); });
    UIScaleButton& WatchAdvertiseBtn = button("ContentRoot/WatchAdvertiseBtn", onWatchAdvertiseBtnClick);
    Text& RewardDiamond = text("ContentRoot/RewardDiamond");
    Text& AdvertiseRewardDiamond = text("ContentRoot/AdvertiseRewardDiamond");
    Text& TotalChip = text("ContentRoot/TotalChip");
    Text& ChipEffect = text("ContentRoot/ChipEffect");
    Text& RewardTime = text("ContentRoot/RewardTime");
};

}  // namespace wren
