/*
 * Fills the widgets that many cells share: a picture in its frame, a name with its amount, and a
 * progress bar. ItemCell combines the first two for an item or for the first reward of a list.
 */
#include "screens/item_display.h"

#include "config/master_manager.h"
#include "util/common_util.h"

namespace wren {

void showFramed(Image& frame, int quality, Image& picture, std::string_view path) {
    frame.sprite = UIUtil::LoadSprite(MasterManager::getItemQualityPath(quality));
    picture.sprite = UIUtil::LoadSprite(path);
}

void showItemAmount(Text& text, int itemId, std::string_view amount) {
    text.setText(fmt::format("{} x{}", master().getItemName(itemId), amount));
    text.color = CommonUtil::getColorByQuality(master().getItemQuality(itemId));
}

void showProgress(Slider& bar, const BigInt& done, const BigInt& goal) {
    // 25 of 100 gives 0.25. A goal of 0 is caught first, as it would divide by zero.
    bar.setValue(goal == 0 ? 1 : done.toFloat() / goal.toFloat());
}

void ItemCell::showItem(int itemId, std::string_view amount) {
    showItemAmount(*Reward, itemId, amount);
    // The text is already set by now, even for an unknown item.
    if (const MstItem* item = master().getItem(itemId)) showFramed(*Quality, item->quality, *Img, item->path);
}

bool ItemCell::showFirstReward(const DropList& rewards) {
    if (rewards.empty()) return true;
    const DropConfigElement& first = rewards.front();
    if (!master().getItem(first.model_id)) return false;
    showItem(first.model_id, paidCount(first.count).toString());
    return true;
}

}  // namespace wren
