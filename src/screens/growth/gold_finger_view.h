// The gold finger screen: four offers, each a random reward for an item and coins.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIGoldFingerView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onCreate() override;
    void onFirstFrame() override { onRefresh(); }

private:
    static constexpr int OfferCount = 4;

    struct Offer : WidgetFinder {
        using WidgetFinder::WidgetFinder;

        Image& Img = image("Img");
        Image& ChipImg = image("ChipImg");
        Text& Desc = text("Desc");
        Text& RewardDesc = text("RewardDesc");
        Text& NeedChip = text("NeedChip");
        Text& NeedCoin = text("NeedCoin");
        UIScaleButton& BuyBtn = button("BuyBtn");
    };

    void onRefresh();
    void onBuyBtnClick(int id);

    std::vector<Offer> offers = numbered<Offer>("ContentRoot/GoldFinger", OfferCount);
};

}  // namespace wren
