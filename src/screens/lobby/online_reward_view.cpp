/*
 * Lists the online rewards from the master data and draws each row against the seconds the player
 * has been online today. Every second the view rewrites its total and refreshes the existing
 * cells, so bars and buttons follow the clock without a rebuild of the list. A claim goes through
 * the player data, and its result decides the cell's redraw.
 */
#include "screens/lobby/online_reward_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "screens/lobby/button_states.h"

namespace wren {
namespace {

class OnlineRewardCell : public ItemCell {
public:
    explicit OnlineRewardCell(int id) : ItemCell("OnlineRewardCell", id, "Reward") {}

    void onRefresh() override {
        const MstOnlineReward* row = master().getOnlineReward(id);
        if (!row) return;
        const int seconds = player().daily_online_time;
        Time->setText(fmt::format("{}秒", row->time));
        showProgress(*ProgressBar, seconds, row->time);
        if (!showFirstReward(row->rewardArray)) return;

        const bool isClaimed = std::ranges::count(player().online_reward_array, id) > 0;
        // The time is reached on the exact second: for a row of 600, 599 is too early and 600 is
        // enough.
        showClaimState(*GetRewardBtn, claimState(isClaimed, seconds >= row->time));
    }

private:
    CellButton GetRewardBtn{this, "GetRewardBtn", [this] { refreshIf(player().getOnlineReward(id)); }};
    CellWidget<Text> Time{this, "Time"};
    CellWidget<Slider> ProgressBar{this, "ProgressBar"};
};

}  // namespace

void UIOnlineRewardView::onFirstFrame() {
    initOnlineRewardList();
    onRefresh();
}

void UIOnlineRewardView::onUpdateSecond() {
    onRefresh();
    // onRefresh writes just the total line, so without this call the rows would stand still.
    OnlineRewardGroup.refresh();
}

void UIOnlineRewardView::initOnlineRewardList() {
    OnlineRewardGroup.resetFromKeys<OnlineRewardCell>(master().MstOnlineRewardDict);
}

void UIOnlineRewardView::onRefresh() {
    OnlineTime.setText(fmt::format("今日累计在线 {}秒", player().daily_online_time));
}

}  // namespace wren
