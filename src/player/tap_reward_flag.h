// How far the player has come with the store review's reward.
#pragma once

namespace wren::TapRewardFlag {

enum : int {
    not_visited = 0,
    claimable = 1,
    claimed = 2,
};

}  // namespace wren::TapRewardFlag
