/*
 * Draws one group of talents at a time and lets the player choose, study and reset them. The state
 * is choose_group_id and choose_talent_id, and clicks that change either go through chooseTalent,
 * which redraws the whole panel. A redraw marks the group's tab, fills the detail texts, then
 * walks the rows from the top while it sums their points. Studying and resetting are decided by
 * the player object, and the screen is redrawn only when that reports success.
 */
#include "screens/growth/talent_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {

using CommonUtil::GetColor;

UITalentView::UITalentView(Node& node) : UIWindowView(node) {
    for (int floor = 1; floor <= FloorCount; ++floor) {
        const WidgetFinder cell(child(fmt::format("ContentRoot/BookFloorCell{}", floor)));
        const auto onClick = [this, floor](int pos) { onPosBtnClick(floor, pos); };
        // The reference holds only for this pass, because the next emplace_back may move the rows
        // in memory. PosBtn must be filled first, as the rings are looked up inside its buttons.
        BookFloor& row = BookFloorCell.emplace_back(
            BookFloor{cell.text("BookFloorUseCount"), cell.buttons("PosBtn", PosCount, onClick), {}});
        for (const UIScaleButton* place : row.PosBtn)
            row.ChooseState.push_back(&UIUtil::FindObj(place->node(), "ChooseState"));
    }
}

void UITalentView::onTalentPanelRefresh() {
    for (int group = 1; group <= GroupCount; ++group)
        ChooseGroupBtn[group - 1]->setImage(UIUtil::LoadSprite(
            group == choose_group_id ? "Images/xiangsu/teshu/ui/btn_tab_1" : "Images/xiangsu/teshu/ui/btn_tab_2"));
    RemainTalentPoint.setText(
        fmt::format("空闲天赋点：{0}/{1}", player().getRemainTalentPoint(), player().getMaxTalentPoint()));
    showDetail();

    // The grid dims a talent by the points down to its own row, though the rule counts those of the whole group.
    const OrderedMap<int, int> floorPoints = player().getTalentStudyPointByGroupAndFloor(choose_group_id);
    int studyPoint = 0;
    for (int floor = 1; floor <= FloorCount; ++floor) {
        const int floorPoint = floorPoints.valueOr(floor, 0);
        // The row's own points are added before it is drawn: rows with 5 and 3 points pass 5, then
        // 8, as studyPoint.
        addCapped(studyPoint, floorPoint);
        showFloor(floor, floorPoint, studyPoint);
    }
}

void UITalentView::showDetail() {
    const MstTalent* row = master().getTalent(choose_talent_id);
    StudyTalentBtn.node().setActive(row != nullptr);
    ChooseTips.setActive(!row);
    // Clearing comes before both early returns, so no text of the talent chosen before stays
    // behind.
    for (Text* line : {&DetialTalentName, &DetialTalentDesc, &DetialTalentNeedPoint}) line->setText("");
    if (!row) return;

    // A talent not yet in talent_array takes its level from a default record.
    const int level = player().talent_array.valueOr(row->id, {}).level;
    DetialTalentName.setText(fmt::format("{0}({1}/{2})", row->name, level, row->level_limit));
    DetialTalentDesc.setText(row->desc);
    if (row->need_point == 0) return;

    // The points of the whole group count here, whichever row they were spent in.
    const bool isLocked = player().getTalentStudyPointByGroup(choose_group_id) < row->need_point;
    DetialTalentNeedPoint.setText(fmt::format("解锁条件：该区域研习{0}点以上", row->need_point));
    DetialTalentNeedPoint.color = GetColor(isLocked ? "#FF3131" : "#31FF34");
}

void UITalentView::showFloor(int floor, int floorPoint, int studyPoint) {
    const BookFloor& cell = BookFloorCell[floor - 1];
    cell.BookFloorUseCount.setText(fmt::format("第{}排({})", floor, floorPoint));
    for (int pos = 1; pos <= PosCount; ++pos) {
        UIScaleButton& place = *cell.PosBtn[pos - 1];
        const MstTalent* row = master().getTalentByGroup(choose_group_id, floor, pos);
        place.node().setActive(row != nullptr);
        // A position without a talent is hidden, and its name, colour and ring keep their old
        // values until a talent fills it again.
        if (!row) continue;

        changeTalentState(place, player().talent_array.contains(row->id), row->need_point, studyPoint);
        place.setString(row->name);
        cell.ChooseState[pos - 1]->setActive(row->id == choose_talent_id);
    }
}

void UITalentView::changeTalentState(UIScaleButton& obj, bool isStudy, int needPoint, int studyPoint) {
    // A studied talent stays opaque whatever the points. Others need studyPoint to reach
    // needPoint: with 4 of 5 they are drawn at 137/255, about 0.54, and with 5 of 5 at 1.
    const float opacity = isStudy || studyPoint >= needPoint ? 1 : 137 / 255.0F;
    Color label = GetColor(isStudy ? "#DEFF00" : "#FFFFFF");
    label.a = obj.image().color.a = opacity;
    obj.setStringColor(label);
}

void UITalentView::chooseTalent(int id) {
    choose_talent_id = id;
    onTalentPanelRefresh();
}

void UITalentView::onChooseGroupBtnClick(int group) {
    // The group must change first, since chooseTalent redraws at once. The choice is dropped
    // because it belonged to the group left behind.
    choose_group_id = group;
    chooseTalent(0);
}

void UITalentView::onPosBtnClick(int floor, int pos) {
    // The same position holds another talent in another group, so the id is looked up at the time
    // of the click.
    if (const MstTalent* row = master().getTalentByGroup(choose_group_id, floor, pos)) chooseTalent(row->id);
}

void UITalentView::onStudyTalentBtnClick() {
    if (player().studyTalent(choose_talent_id)) onTalentPanelRefresh();
}

void UITalentView::onResetTalentBtnClick() {
    if (player().resetTalent()) chooseTalent(0);
}

}  // namespace wren
