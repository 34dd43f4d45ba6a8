/*
 * Shows the goods of one currency tab at a time, with the player's three balances above them.
 * Choosing a tab rebuilds the list from the master rows of that type. A purchase starts in a cell
 * but is carried out by the view, because it changes the balances as well as the cell; after a
 * successful one the view redraws both.
 */
#include "screens/lobby/shop_view.h"

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "screens/lobby/button_states.h"
#include "util/common_util.h"

namespace wren {
namespace {

using CommonUtil::FormatNumber;

class ShopItemCell : public ItemCell {
public:
    ShopItemCell(int id, UIShopView& mainView) : ItemCell("ShopItemCell", id, "Reward"), mainView(mainView) {}

    void onRefresh() override {
        const MstShop* row = master().getShop(id);
        if (!row) return;

        // A buy_limit of 0 or less means no limit: the counter is hidden and the button stays
        // enabled. With a limit of 5, a count of 4 can still buy and 5 cannot.
        const bool isLimited = row->buy_limit > 0;
        const int bought = player().shop_item_array.valueOr(id, {}).count;
        BuyBtn->setInteractable(!isLimited || bought < row->buy_limit);
        Limit->node().setActive(isLimited);
        if (isLimited) Limit->setText(fmt::format("{0}/{1}", bought, row->buy_limit));
        showItem(row->reward_id, FormatNumber(row->reward_count));
        showItemAmount(*Cost, row->cost_id, FormatNumber(row->cost_count));
    }

private:
    UIShopView& mainView;
    CellButton BuyBtn{this, "BuyBtn", [this] { mainView.onShopItemBtnClick(id); }};
    CellWidget<Text> Cost{this, "Cost"};
    CellWidget<Text> Limit{this, "Limit"};
};

}  // namespace

void UIShopView::onFirstFrame() {
    onChooseShopType(1);
    onRefresh();
}

void UIShopView::onShopItemBtnClick(int id) {
    // A refused purchase leaves the screen as it was.
    if (!player().buyShopItem(id, 1)) return;
    onRefresh();
    ShopItemGroup.refresh();
}

void UIShopView::onChooseShopType(int type) {
    choose_shop_type = type;
    // The tabs are listed in the order of their types, 1 to 3, and must match the numbers that
    // their buttons pass in the header.
    for (int tabType = 1; auto* tab : {&OpenCoinBtn, &OpenDiamondBtn, &OpenTowerCoinBtn})
        showTabChosen(*tab, tabType++ == type);
    initShopItemList();
}

void UIShopView::initShopItemList() {
    ShopItemGroup.resetFromRows<ShopItemCell>(master().getShopArrayByType(choose_shop_type), *this);
}

void UIShopView::onRefresh() {
    Coin.setText("灵石 " + FormatNumber(player().coin));
    Diamond.setText("灵晶 " + FormatNumber(player().diamond));
    TowerCoin.setText(fmt::format("星云石 {}", player().getItemCount(ItemConfigId::tower_coin)));
}

}  // namespace wren
