// The two ladders whose steps are bought one after another: the role's stars and the sword spirit's advances.
// Each opens on the last step taken.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIRoleStarView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initRoleStarList(); }

private:
    void initRoleStarList();

    UIWrapGroup RoleStarGroup{node(), "ContentRoot/RoleStarList/RoleStarListView/RoleStarListContent"};
};

class UISwordAdvanceView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initSwordAdvanceList(); }

private:
    void initSwordAdvanceList();

    UIWrapGroup SwordAdvanceGroup{node(), "ContentRoot/SwordAdvanceList/SwordAdvanceListView/SwordAdvanceListContent"};
};

}  // namespace wren
