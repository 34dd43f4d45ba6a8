// The advert milestones: a screen that only closes, and the cell that shows one milestone.
#pragma once

#include "ui/ui_base_view.h"
#include "ui/wrap_group_cell.h"

namespace wren {

using UIAccumulativeAdvertiseView = UIWindowView;

class AccumulativeAdvertiseCell : public IdCell {
public:
    explicit AccumulativeAdvertiseCell(int id) : IdCell("AccumulativeAdvertiseCell", id) {}

    void onRefresh() override;

private:
    CellButton GetRewardBtn{this, "GetRewardBtn"};
    CellWidget<Text> Reward{this, "Reward"};
    CellWidget<Text> Count{this, "Count"};
};

}  // namespace wren
