/*
 * Turns the state of a claim or a tab into a button's label, colours and whether it can be
 * pressed.
 */
#include "screens/lobby/button_states.h"

#include "core/game_string.h"
#include "util/common_util.h"

namespace wren {

ClaimState claimState(bool isClaimed, bool isEarned) {
    // Claimed wins over earned, so a reward already taken can't be offered again.
    if (isClaimed) return ClaimState::Claimed;
    return isEarned ? ClaimState::Claimable : ClaimState::Unfinished;
}

void showClaimState(UIScaleButton& button, ClaimState state) {
    // The rows must stay in the order of ClaimState, whose value is the index: Claimable is 1 and
    // takes the second row.
    constexpr std::pair<const char*, const char*> Looks[] = {
        {"未完成", GameString::COLOR_WHITE}, {"可领取", GameString::COLOR_GREEN}, {"已领取", GameString::COLOR_BLACK}};
    const auto& [label, color] = Looks[static_cast<int>(state)];
    button.setString(label);
    button.setStringColor(CommonUtil::GetColor(color));
    button.setInteractable(state == ClaimState::Claimable);
}

void showTabChosen(UIScaleButton& tab, bool isChosen) {
    tab.setStringColor(CommonUtil::GetColor(isChosen ? GameString::COLOR_YELLOW : GameString::COLOR_WHITE));
}

}  // namespace wren
