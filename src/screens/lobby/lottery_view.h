// The lottery screen: three pools to draw from, the prizes of the last draw, and each pool's odds at every level.
#pragma once

#include "core/records.h"
#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

// Two panels lie inside the window, one for the prizes and one for the odds. Each is hidden in
// onCreate, opened by a handler and closed by its own button, which only hides it.
class UILotteryView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onCreate() override;
    void onFirstFrame() override { onRefresh(); }

private:
    static constexpr int GroupCount = 3;
    // Sets both the number of texts looked up and the range of qualities filled in, so the layout
    // must have as many QualityRate texts.
    static constexpr int QualityCount = 7;

    // The buttons are looked up without handlers, since a panel does not know its group number;
    // onCreate adds them.
    struct GroupPanel : WidgetFinder {
        using WidgetFinder::WidgetFinder;

        Text& GroupLevel = text("GroupLevel");
        Slider& GroupSlider = slider("GroupSlider");
        Text& GroupProgress = text("GroupProgress");
        UIScaleButton& LotteryTenBtn = button("LotteryTenBtn");
        UIScaleButton& LotteryThreeBtn = button("LotteryThreeBtn");
        UIScaleButton& OpenGroupDetialPanelBtn = button("OpenGroupDetialPanelBtn");
    };

    void onRefresh();
    void onLotteryBtnClick(int group, int count);
    void showLotteryReward();
    void initRewardList();

    void onOpenGroupDetialPanelBtnClick(int group);
    void onGroupDetialPanelRefresh();
    void onReduceGroupLevelBtnClick();
    void onAddGroupLevelBtnClick();

    Text& Diamond = text("ContentRoot/Diamond");
    // Index 0 is group 1.
    std::vector<GroupPanel> groups = numbered<GroupPanel>("ContentRoot/Panel", GroupCount);

    // Holds the last draw only; the cells are built from it.
    DropList lotteryRewardArray;
    Node& RewardPanel = child("ContentRoot/RewardPanel");
    UIScaleButton& GetRewardBtn =
        button("ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn", [this] { RewardPanel.setActive(false); });
    // Built on RewardPanel, so it must be declared after it.
    UIWrapGroup RewardGroup{RewardPanel, "RewardPanelContent/RewardList/RewardListView/RewardListContent"};

    // The group and the level whose odds are shown.
    int choose_group_type = 1;
    // Replaced by the player's level each time the odds panel opens, and never written back to the
    // player.
    int choose_group_level = 1;
    Node& GroupDetialPanel = child("ContentRoot/GroupDetialPanel");
    UIScaleButton& GroupDetialPanelMaskBtn =
        button("ContentRoot/GroupDetialPanel/GroupDetialPanelMaskBtn", [this] { GroupDetialPanel.setActive(false); });
    // Must stay above the widgets below that are looked up through it.
    WidgetFinder detail{child("ContentRoot/GroupDetialPanel/GroupDetialPanelContent")};
    UIScaleButton& ReduceGroupLevelBtn = detail.button("ReduceGroupLevelBtn", [this] { onReduceGroupLevelBtnClick(); });
    UIScaleButton& AddGroupLevelBtn = detail.button("AddGroupLevelBtn", [this] { onAddGroupLevelBtnClick(); });
    Text& GroupLevel = detail.text("GroupLevel");
    std::vector<Text*> QualityRate = detail.texts("QualityRate", QualityCount);
};

}  // namespace wren
