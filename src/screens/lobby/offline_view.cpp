/*
 * Shows what was earned while the player was away: the time, the coins and a list of items.
 * onCreate takes the summary from DataManager, onRefresh prints it, and initOfflineRewardList
 * builds the cells from coin, exp and the drops.
 */
#include "screens/lobby/offline_view.h"

#include <map>

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {
namespace {

class OfflineRewardCell : public IdCell {
public:
    OfflineRewardCell(int itemId, BigInt itemCount)
        : IdCell("OfflineRewardCell", itemId), itemCount(std::move(itemCount)) {}

    void onRefresh() override {
        const MstItem* row = master().getItem(id);
        if (!row) return;
        showFramed(*ItemQaulity, row->quality, *ItemImg, row->path);
        ItemName->setText(fmt::format("{0} x{1}", row->name, CommonUtil::FormatNumber(itemCount)));
    }

private:
    const BigInt itemCount;
    CellWidget<Image> ItemQaulity{this, "ItemQaulity"};
    CellWidget<Image> ItemImg{this, "ItemImg"};
    CellWidget<Text> ItemName{this, "ItemName"};
};

}  // namespace

void UIOfflineView::onCreate() {
    // Taking the summary also empties the shared slot, so a later view does not find it there. It
    // can be read only once.
    const ParamInfo summary = std::exchange(DataManager::Instance().viewCallBackParam, {});
    rewardTime = summary.intParam1;
    rewardCoin = summary.bigParam1;
}

void UIOfflineView::onRefresh() {
    // Minutes are rounded down: 59 shows as seconds, and 150 as 2 minutes.
    OfflineTime.setText(rewardTime < 60 ? fmt::format("{}秒", rewardTime) : fmt::format("{}分钟", rewardTime / 60));
    RewardCoin.setText(CommonUtil::FormatNumber(rewardCoin));
}

void UIOfflineView::initOfflineRewardList() {
    // Coin and exp lead the list, even when their amount is zero.
    CellList cells{std::make_shared<OfflineRewardCell>(ItemConfigId::coin, rewardCoin),
                   std::make_shared<OfflineRewardCell>(ItemConfigId::exp, rewardExp)};
    // The map puts the drops in order of item id.
    const std::map<int, BigInt> byId(finalDropArray.begin(), finalDropArray.end());
    for (const auto& [id, count] : byId) cells.push_back(std::make_shared<OfflineRewardCell>(id, count));
    OfflineRewardList.setActive(true);
    OfflineRewardGroup.reset(std::move(cells));
}

}  // namespace wren
