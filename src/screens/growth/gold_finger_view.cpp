/*
 * Fills the offer panels from the config rows with ids 1 to 4 and sells one reward per click.
 * Creation wires the buttons once; a refresh then redraws the panels at the first frame and after
 * a purchase that succeeds.
 */
#include "screens/growth/gold_finger_view.h"

#include "config/master_manager.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

// An exact match counts as enough: 5 held for a price of 5 is green, 4 is white.
Color costColor(const BigInt& held, int needed) {
    return GetColor(held >= needed ? GameString::COLOR_GREEN : GameString::COLOR_WHITE);
}

}  // namespace

void UIGoldFingerView::onCreate() {
    // Ids count from 1 and the vector from 0, so offer 4 sits at index 3. The id is captured by
    // value, since the loop variable is gone by the time of a click.
    for (int id = 1; id <= OfferCount; ++id) offers[id - 1].BuyBtn.onClick.add([this, id] { onBuyBtnClick(id); });
}

void UIGoldFingerView::onRefresh() {
    for (int id = 1; id <= OfferCount; ++id) {
        const MstGoldFinger* row = master().getGoldFinger(id);
        // A missing row ends the loop, not just this pass, so the later offers keep what they
        // showed.
        if (!row) return;
        const Offer& offer = offers[id - 1];
        const BigInt chips = player().getItemCount(row->cost_item_id);

        offer.Img.sprite = UIUtil::LoadSprite(row->path);
        offer.ChipImg.sprite = UIUtil::LoadSprite(master().getItemPath(row->cost_item_id));
        offer.Desc.setText(row->name);
        offer.RewardDesc.setText(row->reward_desc);
        offer.NeedChip.setText(fmt::format("{0} / {1}", chips, row->cost_count));
        offer.NeedChip.color = costColor(chips, row->cost_count);
        offer.NeedCoin.setText(fmt::format("{0} / {1}", FormatNumber(player().coin), FormatNumber(row->cost_coin)));
        offer.NeedCoin.color = costColor(player().coin, row->cost_coin);
    }
}

void UIGoldFingerView::onBuyBtnClick(int id) {
    if (player().buyGoldFingerReward(id, 1)) onRefresh();
}

}  // namespace wren
