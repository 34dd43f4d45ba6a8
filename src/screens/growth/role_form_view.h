// The role forms: each is unlocked once, and one of those owned may be the active one.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIRoleFormView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initRoleFormList(); }
    void refreshAll() const { RoleFormGroup.refresh(); }

private:
    void initRoleFormList();

    UIWrapGroup RoleFormGroup{node(), "ContentRoot/RoleFormList/RoleFormListView/RoleFormListContent"};
};

}  // namespace wren
