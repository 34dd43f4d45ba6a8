// The awakening screen: the owned heroes, whose awakening levels are bought with coins.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIHeroAdvanceView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initHeroAdvanceList(); }

private:
    void initHeroAdvanceList();

    UIWrapGroup HeroAdvanceGroup{node(), "ContentRoot/HeroAdvanceList/HeroAdvanceListView/HeroAdvanceListContent"};
};

}  // namespace wren
