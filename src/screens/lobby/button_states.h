// The looks that buttons on several screens share: the three states of a claim, and a chosen tab.
#pragma once

#include "ui/ui_scale_button.h"

namespace wren {

enum class ClaimState { Unfinished, Claimable, Claimed };

ClaimState claimState(bool isClaimed, bool isEarned);
void showClaimState(UIScaleButton& button, ClaimState state);
void showTabChosen(UIScaleButton& tab, bool isChosen);

}  // namespace wren
