#include "screens/lobby/pass_map_reward_view.h"

#include "player/data_manager.h"
#include "player/formulas.h"

namespace wren {
namespace {

// The rewards go further than this, and claiming all still pays them.
constexpr int LastShownRewardId = 3000;

}  // namespace

void UIPassMapRewardView::onRefresh() {
    const bool isAtTop = player().pass_map_reward_id >= LastShownRewardId;
    GetRewardBtn.node().setActive(!isAtTop);
    if (isAtTop) return Progress.setText("已达最高等级");

    const int passed = capped(std::int64_t{player().getMapIndex()} - 1);
    const int next = oneMore(player().pass_map_reward_id);
    const bool isDue = next <= passed;
    // Unlike other claim buttons it can always be pressed, and the rule says why it refuses.
    GetRewardBtn.setString(isDue ? "可领取" : "未完成");
    Progress.setText(fmt::format("通关圣光军  <color={}>{}/{}</color>", isDue ? "#26FF00" : "#FF4A4A", passed, next));
}

void UIPassMapRewardView::onGetRewardBtnClick() {
    player().getPassMapReward();
    onRefresh();
}

void UIPassMapRewardView::onGetAllRewardBtnClick() {
    player().getAllPassMapReward();
    onRefresh();
}

}  // namespace wren
