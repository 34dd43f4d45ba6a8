// The player's history: the day it began, and the counters of a lifetime.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIHistoryRecordView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

private:
    void onRefresh() override;
    // Each text lies in a card of the same name.
    Text& record(const std::string& name) const { return text("ContentRoot/" + name + "/" + name); }

    Text& CreateTime = record("CreateTime");
    Text& KillMonster = record("KillMonster");
    Text& AdvertiseCount = record("AdvertiseCount");
    Text& LotteryCount = record("LotteryCount");
    Text& ShopBuyCount = record("ShopBuyCount");
    Text& EquipCount = record("EquipCount");
    Text& ArtifactLevel = record("ArtifactLevel");
    Text& FingerCount1 = record("FingerCount1");
    Text& ChallengeCount = record("ChallengeCount");
    Text& SignCount = record("SignCount");
    Text& TowerCount = record("TowerCount");
};

}  // namespace wren
