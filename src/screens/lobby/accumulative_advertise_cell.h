// One advert milestone: how many adverts it takes in a day, and what it pays.
#pragma once

#include "ui/wrap_group_cell.h"

namespace wren {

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
