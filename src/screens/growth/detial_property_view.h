// The property screen: nine of the player's own battle values, kept up to date while it is open.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

class UIDetialPropertyView : public UILiveWindowView {
public:
    using UILiveWindowView::UILiveWindowView;

private:
    void onRefresh() override;
    Text& value(const std::string& name) const { return text("ContentRoot/" + name + "/" + name); }

    Text& AttackInterval = value("AttackInterval");
    Text& AttackCount = value("AttackCount");
    Text& SwordCount = value("SwordCount");
    Text& SkillDoubleRate = value("SkillDoubleRate");
    Text& FengAttackRate = value("FengAttackRate");
    Text& HuoAttackRate = value("HuoAttackRate");
    Text& BingAttackRate = value("BingAttackRate");
    Text& LeiAttackRate = value("LeiAttackRate");
    Text& NormalAttackRate = value("NormalAttackRate");
};

}  // namespace wren
