// The sign-in screen: the thirty days of the cycle, of which one can be claimed each day.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UISignView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initSignList(); }

private:
    void initSignList();

    UIWrapGroup SignGroup{node(), "ContentRoot/SignList/SignListView/SignListContent"};
};

}  // namespace wren
