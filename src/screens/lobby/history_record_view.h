// The player's history: the day it began, and the counters of a lifetime.
#pragma once

#include "screens/figures_view.h"

namespace wren {

class UIHistoryRecordView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

private:
    void onRefresh() override;

    Text& CreateTime = figure("CreateTime");
    Text& KillMonster = figure("KillMonster");
    Text& AdvertiseCount = figure("AdvertiseCount");
    Text& LotteryCount = figure("LotteryCount");
    Text& ShopBuyCount = figure("ShopBuyCount");
    Text& EquipCount = figure("EquipCount");
    Text& ArtifactLevel = figure("ArtifactLevel");
    Text& FingerCount1 = figure("FingerCount1");
    Text& ChallengeCount = figure("ChallengeCount");
    Text& SignCount = figure("SignCount");
    Text& TowerCount = figure("TowerCount");
};

}  // namespace wren
