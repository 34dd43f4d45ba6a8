// The kill record screen: each owned hero's record level, and the attack that the records add.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/ui_wrap_group.h"

namespace wren {

class UIMonsterRecordView : public UIWindowView {
public:
    using UIWindowView::UIWindowView;

    void onFirstFrame() override;
    void onUpdateSecond() override { MonsterRecordGroup.refresh(); }

private:
    void initMonsterRecordList();
    void onRefresh();

    UIWrapGroup MonsterRecordGroup{node(),
                                   "ContentRoot/MonsterRecordList/MonsterRecordListView/MonsterRecordListContent"};
    Text& TotalRate = text("ContentRoot/TotalRate");
};

}  // namespace wren
