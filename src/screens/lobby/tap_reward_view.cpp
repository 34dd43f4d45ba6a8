#include "screens/lobby/tap_reward_view.h"

#include "net/channel_manager.h"
#include "player/data_manager.h"

namespace wren {
namespace {

enum TapRewardFlag { NotVisited, Claimable, Claimed };

}  // namespace

void UITapRewardView::onRefresh() {
    int& flag = player().tap_reward_flag;
    if (flag == Claimed) return GetRewardBtn.setString("已领取");
    if (ChannelManager::Instance().tapTalkFlag == 1) flag = Claimable;
    GetRewardBtn.setString(flag == NotVisited ? "前往" : "领取");
}

void UITapRewardView::onGetRewardBtnClick() {
    if (player().tap_reward_flag == NotVisited)
        return ChannelManager::Instance().OpenTapTalk(DataManager::Instance().gameInfo.tap_game_id);
    player().getTapReward();
    onRefresh();
}

}  // namespace wren
