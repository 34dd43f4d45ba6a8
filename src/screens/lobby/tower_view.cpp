/*
 * Shows the next floor to challenge beside what the current one yields, and closes once a
 * challenge has started.
 */
#include "screens/lobby/tower_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {

void UITowerView::onRefresh() {
    const PlyPlayer& me = player();
    // No row for the next level means the summit: the offer texts are emptied, the summit card
    // appears and the button says so.
    const MstTower* next = master().getTower(oneMore(me.tower_level));
    Coin.setText(next ? fmt::format("每分钟收集的星云石数量提高为{}", next->fire_coin) : "");
    Desc.setText(next ? "灵晶x50" : "");
    SummitCard.setActive(!next);
    ChallengeBtn.setString(next ? fmt::format("挑战难度{0}", next->id) : "已达最大难度");

    const MstTower* current = master().getTower(me.tower_level);
    NowRewardCount.setText("每5分钟可收集星云石：" + (current ? fmt::format("{}个", current->fire_coin) : "0"));
    ItemCount.setText(fmt::format("当前拥有星云石：{}", me.getItemCount(ItemConfigId::tower_coin)));
    // Widened before the addition, so the sum is made in 64 bits.
    const std::int64_t nextYield = std::int64_t{me.tower_reward_time} + PlyPlayer::TowerPeriod;
    // Level 0 already counts as a floor; a negative level has no countdown.
    Time.setText(me.tower_level >= 0 ? "下一次获得倒计时：" + CommonUtil::FormatTimeUntil(nextYield) : "");
}

void UITowerView::onChallengeBtnClick() {
    if (!player().startTower()) return;
    toast("发起挑战");
    close();
}

}  // namespace wren
