// The tower: the next floor to challenge, and the tower coins that the floors yield.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UITowerView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

private:
    void onRefresh() override;
    void onChallengeBtnClick();

    Text& Desc = text("ContentRoot/Desc");
    Text& Coin = text("ContentRoot/Coin");
    Text& ItemCount = text("ContentRoot/ItemCount");
    Text& Time = text("ContentRoot/Time");
    Text& NowRewardCount = text("ContentRoot/NowRewardCount");
    Node& SummitCard = child("ContentRoot/SummitCard");
    UIScaleButton& ChallengeBtn = button("ContentRoot/ChallengeBtn", [this] { onChallengeBtnClick(); });
};

}  // namespace wren
