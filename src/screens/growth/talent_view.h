// The talent grid: four groups of ten rows, studied with the points that the realm level gives.
#pragma once

#include "ui/ui_base_view.h"

namespace wren {

// Holds the widgets of the talent window and the two ids that say what it shows: a group and a
// talent in it. Most widgets are found by member initialisers, while the constructor builds the
// rows of BookFloorCell, which must exist before the first frame calls onTalentPanelRefresh. That
// method calls showDetail and then showFloor for each row.
class UITalentView : public UIWindowView {
public:
    explicit UITalentView(Node& node);

    void onFirstFrame() override { onTalentPanelRefresh(); }

private:
    // Groups, rows and positions are numbered from 1, so a vector is indexed with the number less
    // one.
    static constexpr int GroupCount = 4;
    static constexpr int FloorCount = 10;
    static constexpr int PosCount = 3;

    // PosBtn and ChooseState run in parallel: the entry for position 2 is at index 1 in both.
    struct BookFloor {
        Text& BookFloorUseCount;
        std::vector<UIScaleButton*> PosBtn;
        // The ring around each position, shown on the chosen talent.
        std::vector<Node*> ChooseState;
    };

    void onTalentPanelRefresh();
    void showDetail();
    void showFloor(int floor, int floorPoint, int studyPoint);
    static void changeTalentState(UIScaleButton& obj, bool isStudy, int needPoint, int studyPoint);

    void chooseTalent(int id);
    void onChooseGroupBtnClick(int group);
    void onPosBtnClick(int floor, int pos);
    void onStudyTalentBtnClick();
    void onResetTalentBtnClick();

    UIScaleButton& ResetTalentBtn = button("ContentRoot/ResetTalentBtn", [this] { onResetTalentBtnClick(); });
    Text& RemainTalentPoint = text("ContentRoot/RemainTalentPoint");
    std::vector<UIScaleButton*> ChooseGroupBtn =
        buttons("ContentRoot/ChooseGroupBtn", GroupCount, [this](int group) { onChooseGroupBtnClick(group); });
    UIScaleButton& StudyTalentBtn = button("ContentRoot/StudyTalentBtn", [this] { onStudyTalentBtnClick(); });
    Text& DetialTalentName = text("ContentRoot/DetialTalentName");
    Text& DetialTalentDesc = text("ContentRoot/DetialTalentDesc");
    Text& DetialTalentNeedPoint = text("ContentRoot/DetialTalentNeedPoint");
    Node& ChooseTips = child("ContentRoot/ChooseTips");
    std::vector<BookFloor> BookFloorCell;

    int choose_group_id = 1;
    // 0 for none.
    int choose_talent_id = 0;
};

}  // namespace wren
