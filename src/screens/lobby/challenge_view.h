// The challenges: a card for every stage with today's attempts, and a panel from which the chosen one is started.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIChallengeView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onCreate() override { ChallengeDetialPanel.setActive(false); }
    void onFirstFrame() override { initChallengeList(); }

    void onClickItemBtn(int id);

private:
    void initChallengeList();
    void onDetialPanelRefresh();
    void onChallengeBtnClick();

    // The stage in the panel, 0 for none.
    int choose_challenge_id = 0;

    UIWrapGroup ChallengeGroup{node(), "ContentRoot/ChallengeList/ChallengeListView/ChallengeListContent"};
    Node& ChallengeDetialPanel = child("ContentRoot/ChallengeDetialPanel");
    UIScaleButton& ChallengeDetialPanelMaskBtn = button("ContentRoot/ChallengeDetialPanel/ChallengeDetialPanelMaskBtn",
                                                        [this] { ChallengeDetialPanel.setActive(false); });
    WidgetFinder detail{child("ContentRoot/ChallengeDetialPanel/ChallengeDetialContent")};
    Image& Path = detail.image("Path");
    Text& Name = detail.text("Name");
    Text& Count = detail.text("Count");
    Text& Level = detail.text("Level");
    Text& Desc = detail.text("Desc");
    UIScaleButton& ChallengeBtn = detail.button("ChallengeBtn", [this] { onChallengeBtnClick(); });
};

}  // namespace wren
