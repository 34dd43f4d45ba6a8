/*
 * Takes the player's flag from not visited to claimable to claimed, with a single button that
 * first opens the page and later collects the reward.
 */
#include "screens/lobby/tap_reward_view.h"

#include "net/channel_manager.h"
#include "player/data_manager.h"
#include "player/tap_reward_flag.h"

namespace wren {

void UITapRewardView::onRefresh() {
    int& flag = player().tap_reward_flag;
    // Tested first, or a tapTalkFlag still at 1 would make a claimed reward claimable again.
    if (flag == TapRewardFlag::claimed) return GetRewardBtn.setString("已领取");
    if (ChannelManager::Instance().tapTalkFlag == 1) flag = TapRewardFlag::claimable;
    GetRewardBtn.setString(flag == TapRewardFlag::not_visited ? "前往" : "领取");
}

void UITapRewardView::onGetRewardBtnClick() {
    if (player().tap_reward_flag == TapRewardFlag::not_visited)
        return ChannelManager::Instance().OpenTapTalk(DataManager::Instance().gameInfo.tap_game_id);
    player().getTapReward();
    onRefresh();
}

}  // namespace wren
