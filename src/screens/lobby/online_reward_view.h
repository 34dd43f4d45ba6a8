// The online reward screen: today's seconds of play, and the rewards that they unlock as the player watches.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIOnlineRewardView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override;
    void onUpdateSecond() override;

private:
    void initOnlineRewardList();
    void onRefresh();

    Text& OnlineTime = text("ContentRoot/OnlineTime");
    UIWrapGroup OnlineRewardGroup{node(), "ContentRoot/OnlineRewardList/OnlineRewardListView/OnlineRewardListContent"};
};

}  // namespace wren
