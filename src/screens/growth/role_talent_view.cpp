/*
 * Shows the player's rolled talents by position and runs the popup that rolls one of them again. A
 * click on a plaque stores its position in choose_pos, which the popup's drawing and its buttons
 * all read. A new roll waits beside the current talent as a candidate until it is replaced or
 * removed, and the handlers redraw from the player state after they change it.
 */
#include "screens/growth/role_talent_view.h"

#include <array>

#include "core/game_event.h"
#include "player/data_manager.h"
#include "ui/ui_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

struct RefreshStone {
    int id;
    const char* name;
};

// By grade, from 1.
constexpr std::array<RefreshStone, UIRoleTalentView::StoneCount> Stones{{
    {ItemConfigId::role_talent_refresh_item_1, "气运石"},
    {ItemConfigId::role_talent_refresh_item_2, "珍品气运石"},
    {ItemConfigId::role_talent_refresh_item_3, "传说气运石"},
}};

}  // namespace

// The screen has two faces: before the first roll a tip and the roll button, afterwards another
// tip and the button to the full list.
void UIRoleTalentView::onRefresh() {
    const bool hasRolled = !player().role_talent_array.empty();
    FirstTips.node().setActive(!hasRolled);
    RefreshBtn.node().setActive(!hasRolled);
    SecondTips.node().setActive(hasRolled);
    OpenAllBtn.node().setActive(hasRolled);

    for (int pos = 1; pos <= PlyPlayer::RoleTalentCount; ++pos) {
        UIScaleButton& plaque = *RoleTalent[pos - 1];
        const PlyRoleTalent* position = player().role_talent_array.find(pos);
        // Positions without a record are hidden, so no plaque shows before the first roll.
        plaque.node().setActive(position != nullptr);
        if (position) showRoleTalent(position->talent_id, plaque.image(), *plaque.btnLabel);
    }
}

void UIRoleTalentView::onDetialPanelRefresh() {
    const PlyRoleTalent* position = player().role_talent_array.find(choose_pos);
    if (!position) return;

    current.show(position->talent_id);
    // The array index is one less than the grade that the refresh buttons pass on: grade 1 is
    // entry 0.
    for (std::size_t i = 0; i < Stones.size(); ++i)
        RefreshCostItem[i]->setText(
            fmt::format("{} {}", Stones[i].name, CommonUtil::FormatNumber(player().getItemCount(Stones[i].id))));

    // A new_talent_id of 0 means that no candidate is waiting. A candidate whose row is missing
    // returns early, so the tip and both buttons stay as they were.
    const bool hasCandidate = position->new_talent_id != 0;
    if (!hasCandidate)
        candidate.clear();
    else if (!candidate.show(position->new_talent_id))
        return;
    NoCandidateTips.setActive(!hasCandidate);
    RoleTalentDetialReplaceBtn.node().setActive(hasCandidate);
    RoleTalentDetialRemoveBtn.node().setActive(hasCandidate);
}

void UIRoleTalentView::refreshAll() {
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::closeDetialPanel() {
    RoleTalentDetialPanel.setActive(false);
    // Positions count from 1, so 0 marks that none is chosen.
    choose_pos = 0;
}

void UIRoleTalentView::onRefreshBtnClick() {
    player().refreshRoleTalent();
    onRefresh();
}

void UIRoleTalentView::onOpenAllBtnClick() {
    UIManager::Instance().OpenUI("UIRoleTalentList");
}

void UIRoleTalentView::onRoleTalentClick(int pos) {
    if (!player().role_talent_array.contains(pos)) return;

    // Set before the refresh, which looks the position up to fill the popup.
    choose_pos = pos;
    RoleTalentDetialPanel.setActive(true);
    refreshAll();
}

void UIRoleTalentView::onRoleTalentDetialRefreshBtnClick(int type) {
    if (!hasChosenPosition()) return;

    // The type is the number of the button pressed, 1 to 3, and so the grade of the stone.
    player().refreshRoleTalentByPos(choose_pos, type);
    refreshAll();
}

void UIRoleTalentView::onRoleTalentDetialReplaceBtnClick() {
    if (!hasChosenPosition()) return;

    player().replaceRoleTalentByPos(choose_pos);
    refreshAll();
    // The redraw above reaches this screen alone; the event carries the change to whoever listens.
    events().Broadcast(GameEvent::OnUILobbyRefreshTalent);
}

void UIRoleTalentView::onRoleTalentDetialRemoveBtnClick() {
    if (!hasChosenPosition()) return;

    player().removeRoleTalentByPos(choose_pos);
    refreshAll();
}

bool UIRoleTalentView::hasChosenPosition() const {
    return player().role_talent_array.contains(choose_pos);
}

}  // namespace wren
