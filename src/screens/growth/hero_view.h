// The hero screen: every hero, to unlock, level up, raise in stars, make reborn and arm with an ancient weapon.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIHeroView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    // The hero whose weapon is being chosen.
    int choose_hero_id = 0;

    void onCreate() override { WearEquipDetialPanel.setActive(false); }
    void onFirstFrame() override;

    void onHeroWearBtnClick(int heroId);
    void onRefreshAllWearEquipList();

private:
    void initHeroList();
    void initWearAncientWeaponList();

    UIWrapGroup HeroGroup{node(), "ContentRoot/HeroList/HeroListView/HeroListContent"};
    Node& WearEquipDetialPanel = child("ContentRoot/WearEquipDetialPanel");
    UIWrapGroup WearAncientWeaponGroup{
        WearEquipDetialPanel,
        "WearEquipDetialContent/WearAncientWeaponList/WearAncientWeaponListView/WearAncientWeaponListContent"};
    UIScaleButton& WearEquipDetialPanelMaskBtn = button("ContentRoot/WearEquipDetialPanel/WearEquipDetialPanelMaskBtn",
                                                        [this] { WearEquipDetialPanel.setActive(false); });
};

}  // namespace wren
