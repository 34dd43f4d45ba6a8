// The property screen: nine of the player's own battle values, kept up to date while it is open.
#pragma once

#include "screens/figures_view.h"

namespace wren {

class UIDetialPropertyView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

private:
    void onRefresh() override;

    Text& AttackInterval = figure("AttackInterval");
    Text& AttackCount = figure("AttackCount");
    Text& SwordCount = figure("SwordCount");
    Text& SkillDoubleRate = figure("SkillDoubleRate");
    Text& FengAttackRate = figure("FengAttackRate");
    Text& HuoAttackRate = figure("HuoAttackRate");
    Text& BingAttackRate = figure("BingAttackRate");
    Text& LeiAttackRate = figure("LeiAttackRate");
    Text& NormalAttackRate = figure("NormalAttackRate");
};

}  // namespace wren
