// The shop: a tab of goods for each of three currencies, most of them limited by the day.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIShopView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override;
    void onShopItemBtnClick(int id);

private:
    void onChooseShopType(int type);
    void initShopItemList();
    void onRefresh();

    UIScaleButton& OpenCoinBtn = button("ContentRoot/OpenCoinBtn", [this] { onChooseShopType(1); });
    UIScaleButton& OpenDiamondBtn = button("ContentRoot/OpenDiamondBtn", [this] { onChooseShopType(2); });
    UIScaleButton& OpenTowerCoinBtn = button("ContentRoot/OpenTowerCoinBtn", [this] { onChooseShopType(3); });
    UIWrapGroup ShopItemGroup{node(), "ContentRoot/ShopItemList/ShopItemListView/ShopItemListContent"};
    int choose_shop_type = 1;
    Text& Coin = text("ContentRoot/Coin");
    Text& Diamond = text("ContentRoot/Diamond");
    Text& TowerCoin = text("ContentRoot/TowerCoin");
};

}  // namespace wren
