// The task screen: the daily tasks, each with its progress and its reward.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UITaskView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initTaskList(); }

private:
    void initTaskList();

    UIWrapGroup TaskGroup{node(), "ContentRoot/TaskList/TaskListView/TaskListContent"};
};

}  // namespace wren
