// The map screen: a tab for every map, and for the chosen one a row for every level that the battle can be moved to.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIMapView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    // The chosen tab, and the level last entered from here.
    int choose_map_id = 1;
    int choose_map_level = 1;

    void onFirstFrame() override;

    void onClickMenuBtn(int mapId);
    void onClickLevelBtn(int mapId, int mapLevel);

private:
    void initMenuList();
    void initLevelList();

    UIWrapGroup MenuGroup{node(), "ContentRoot/ContentPanel/MapPanel/MenuList/MenuListView/MenuListContent"};
    UIWrapGroup LevelGroup{node(), "ContentRoot/ContentPanel/LevelPanel/LevelList/LevelListView/LevelListContent"};
    // These show whatever the layout gives them.
    Text& RewardSKillItem = text("ContentRoot/ContentPanel/RewardSKillItem");
    Slider& SkillItemSlider = slider("ContentRoot/ContentPanel/SkillItemSlider");
    Text& Progress = text("ContentRoot/ContentPanel/Progress");
    Text& MapDropExp = text("ContentRoot/ContentPanel/MapDropExp");
    Text& MapDropCoin = text("ContentRoot/ContentPanel/MapDropCoin");
};

}  // namespace wren
