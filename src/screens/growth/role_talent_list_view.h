// Every role talent that can be rolled, and the detail that one of them opens.
#pragma once

#include "screens/growth/role_talent_card.h"
#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIRoleTalentListView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { initRoleTalentList(); }

private:
    void initRoleTalentList();

    UIWrapGroup RoleTalentGroup{node(), "ContentRoot/RoleTalentList/RoleTalentListView/RoleTalentListContent"};
};

// Shows the talent whose id is intParam1 of the data manager's viewCallBackParam.
class UIRoleTalentDetialView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override { onRefresh(); }

private:
    void onRefresh();

    RoleTalentCard card{*this, "ContentRoot/"};
};

}  // namespace wren
