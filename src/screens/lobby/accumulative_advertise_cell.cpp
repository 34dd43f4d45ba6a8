/*
 * Shows one milestone by comparing the day's watched adverts with the count it needs, and sets the
 * button by whether it was claimed.
 */
#include "screens/lobby/accumulative_advertise_cell.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/lobby/button_states.h"

namespace wren {

void AccumulativeAdvertiseCell::onRefresh() {
    const MstAccumulativeAdvertise* row = master().getAccumulativeAdvertise(id);
    if (!row) return;

    const int watched = player().advertise_info.watch_count;
    Count->setText(fmt::format("累计<color=#D3FF69> {0}/{1} </color>次", watched, row->need_count));
    Reward->setText(row->desc);
    const bool isClaimed = std::ranges::count(player().accumulative_advertise_array, id) > 0;
    // With 3 of 5 watched the claim is unfinished; from 5 on it can be claimed.
    showClaimState(*GetRewardBtn, claimState(isClaimed, watched >= row->need_count));
}

}  // namespace wren
