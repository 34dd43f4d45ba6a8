// Tells a returning player how long they were away, and what the heroes earned in that time.
#pragma once

#include "platform/big_int.h"
#include "platform/ordered_map.h"
#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIOfflineView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    // In seconds.
    int rewardTime = 0;
    BigInt rewardCoin;
    // Only the reward list shows these two, and time away pays neither.
    BigInt rewardExp;
    OrderedMap<int, BigInt> finalDropArray;

    void onCreate() override;
    void onFirstFrame() override { onRefresh(); }
    // A stray tap must not dismiss the news unread.
    void onMaskBtnClick() override {}
    void onaConfirmBtnClick() { close(); }

    // Shows the list, which is otherwise hidden: coins, experience, then the items by id.
    void initOfflineRewardList();

private:
    void onRefresh();

    Text& OfflineTime = text("ContentRoot/OfflineTime");
    Text& RewardCoin = text("ContentRoot/RewardCoin");
    UIScaleButton& ConfirmBtn = button("ContentRoot/ConfirmBtn", [this] { onaConfirmBtnClick(); });
    Node& OfflineRewardList = child("ContentRoot/OfflineRewardList");
    UIWrapGroup OfflineRewardGroup{OfflineRewardList, "OfflineRewardListView/OfflineRewardListContent"};
};

}  // namespace wren
