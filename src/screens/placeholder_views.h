// The screens that have no feature of their own. All that they show is in their layouts.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

using UIAccumulativeAdvertiseView = UIWindowView;
using UIAchievementView = UIWindowView;
using UIAncientEquipView = UIWindowView;
using UIDailyRewardView = UIWindowView;
using UIEquipView = UIWindowView;
using UIMailView = UIWindowView;
using UIPlayerView = UIWindowView;
using UISettingView = UIWindowView;
using UISkillView = UIWindowView;

// These two do not close themselves, so their layouts bind the mask to the view manager.
using UISkillStudyView = UIBaseView;

class UIBattleEndView : public UIBaseView {
public:
    using UIBaseView::UIBaseView;

private:
    UIScaleButton& ExitBtn = button("ContentRoot/ExitBtn");
};

}  // namespace wren
