/*
 * Shows the maps as tabs and the levels of the chosen map as rows, and moves the battle to a level
 * that is clicked. Opening the screen takes the same path as clicking the tab of the player's
 * current map: onClickMenuBtn sets choose_map_id, repaints the tabs and rebuilds the rows. The
 * cells hold a reference to the view and call back into it.
 */
#include "screens/lobby/map_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"
#include "util/logger.h"

namespace wren {
namespace {

class MapTabCell : public IdCell {
public:
    MapTabCell(int mapId, UIMapView& mainView) : IdCell("MapTabCell", mapId), mainView(mainView) {}

    void onRefresh() override {
        if (const MstMap* row = master().getMap(id)) ChooseBtn->setString(row->map_name);
        const bool isChosen = id == mainView.choose_map_id;
        ChooseBtn->setImageColor(CommonUtil::GetColor(isChosen ? "#E5FF00" : "#FFFFFF"));
        ChooseBtn->setStringColor(CommonUtil::GetColor(isChosen ? "#FFFE5D" : "#FFFFFF"));
        // The chosen tab may lie outside the visible part of the list, above all when the screen
        // opens.
        if (isChosen) gameObject->getInParents<ScrollView>()->scrollIntoView(*gameObject);
    }

private:
    UIMapView& mainView;
    CellButton ChooseBtn{this, "ChooseBtn", [this] { mainView.onClickMenuBtn(id); }};
};

// Its id is the level.
class MapLevelCell : public IdCell {
public:
    MapLevelCell(int mapId, int mapLevel, UIMapView& mainView)
        : IdCell("MapLevelCell", mapLevel), mapId(mapId), mainView(mainView) {}

    void onRefresh() override {
        const MstMap* row = master().getMap(mapId);
        // Pairs compare the map first and then the level. With map 3, level 5 as the furthest
        // pass, map 2 level 9 and map 3 level 5 count as passed, but map 3 level 6 does not.
        const bool isPassed = std::pair(mapId, id) <= std::pair(player().pass_max_map_id, player().pass_max_map_level);
        FinishState->node().setActive(row && isPassed);
        // The mark and this text are set before the row is checked, so that without a row the
        // placeholders of the layout do not show.
        RewardSkillItem->setText(row ? fmt::format("通关后每10秒获得 秘法碎片x{}",
                                                   skillItemIncome(row->base_skill_item, row->add_skill_item, id))
                                     : "");
        if (!row) return;
        LevelName->setText(fmt::format("第{}层", id));
        Desc->setText(row->reward_desc);
    }

private:
    const int mapId;
    UIMapView& mainView;
    CellButton EnterBtn{this, "EnterBtn", [this] { mainView.onClickLevelBtn(mapId, id); }};
    CellWidget<Text> LevelName{this, "LevelName"};
    CellWidget<Text> Desc{this, "Desc"};
    CellWidget<Text> FinishState{this, "FinishState"};
    CellWidget<Text> RewardSkillItem{this, "RewardSkillItem"};
};

}  // namespace

void UIMapView::onFirstFrame() {
    // The tabs come first, because onClickMenuBtn refreshes them.
    initMenuList();
    onClickMenuBtn(player().choose_map_id);
}

void UIMapView::initMenuList() {
    MenuGroup.resetFromKeys<MapTabCell>(master().MstMapDict, *this);
}

void UIMapView::onClickMenuBtn(int mapId) {
    // With 3 as the furthest map, maps 1 to 3 open and 4 is refused. The return comes before
    // choose_map_id changes, so the present tab and its rows stay.
    if (player().pass_max_map_id < mapId) return toast(PlyPlayer::MapLockedText);
    choose_map_id = mapId;
    // Must follow the assignment, since each tab compares its id with choose_map_id.
    MenuGroup.refresh();
    initLevelList();
}

void UIMapView::initLevelList() {
    const MstMap* row = master().getMap(choose_map_id);
    // Every cell is built at once, so a mistyped range could exhaust the memory.
    constexpr int MostListed = 1000;
    if (row && row->level_range > MostListed) Logger::LogError("map {0} has too many levels to list them all", row->id);

    CellList cells;
    // Without a row the loop does not start, and the list is emptied.
    for (int level = 1; row && level <= std::min(row->level_range, MostListed); ++level)
        cells.push_back(std::make_shared<MapLevelCell>(choose_map_id, level, *this));
    LevelGroup.reset(std::move(cells));
}

void UIMapView::onClickLevelBtn(int mapId, int mapLevel) {
    // The level is noted only if the player data accepted the move.
    if (player().changeMap(mapId, mapLevel)) choose_map_level = mapLevel;
}

}  // namespace wren
