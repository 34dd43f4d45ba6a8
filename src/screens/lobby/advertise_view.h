// Diamonds for adverts, and what diamonds buy: summon stones, and a daily pack of hero chips.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIAdvertiseView : public UILiveWindowView {
public:
    explicit UIAdvertiseView(Node& node);

    void onFirstFrame() override;
    void onRefresh() override;

private:
    static void onWatchAdvertiseBtnClick();
    void onBuyHeroRecruitItemBtnClick(int count);
    void onBuyDailyDiamondHeroBtnClick();

    Text& AdvertiseCount = text("ContentRoot/AdvertiseCount");
    Text& WatchRewardTips = text("ContentRoot/WatchRewardTips");
    Text& ExtraRewardDiamond = text("ContentRoot/ExtraRewardDiamond");
    Text& DailyDiamondHeroCount = text("ContentRoot/DailyDiamondHeroCount");
    UIScaleButton& WatchAdvertiseBtn = button("ContentRoot/WatchAdvertiseBtn", onWatchAdvertiseBtnClick);
    UIScaleButton& BuyDailyDiamondHeroBtn =
        button("ContentRoot/BuyDailyDiamondHeroBtn", [this] { onBuyDailyDiamondHeroBtnClick(); });
};

}  // namespace wren
