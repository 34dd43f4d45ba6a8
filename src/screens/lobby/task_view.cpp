/*
 * Lists the tasks of the daily type and draws each from two sources: the master row gives the
 * name, target and reward, and the player's data gives progress and state. Claiming goes through
 * the player data, and the result decides whether the cell is redrawn.
 */
#include "screens/lobby/task_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "screens/lobby/button_states.h"
#include "util/common_util.h"

namespace wren {
namespace {

using CommonUtil::FormatNumber;

class TaskCell : public ItemCell {
public:
    explicit TaskCell(int id) : ItemCell("TaskCell", id, "Reward") {}

    void onRefresh() override {
        const MstTask* row = master().getTask(id);
        if (!row) return;
        // A task without an entry in the player's data is drawn from a default PlyTask.
        const PlyTask task = player().task_array.valueOr(id, {});
        const BigInt target = row->param.longParam1;
        Progress->setText(fmt::format("{}({}/{})", row->name, FormatNumber(task.progress), FormatNumber(target)));
        showProgress(*ProgressBar, task.progress, target);
        if (!showFirstReward(row->rewardArray)) return;

        // The button follows the stored state and not the progress, so a full bar alone does not
        // make a reward claimable.
        if (task.state == TaskState::running) showClaimState(*GetRewardBtn, ClaimState::Unfinished);
        if (task.state == TaskState::finished) showClaimState(*GetRewardBtn, ClaimState::Claimable);
        if (task.state == TaskState::claimed) showClaimState(*GetRewardBtn, ClaimState::Claimed);
    }

private:
    CellButton GetRewardBtn{this, "GetRewardBtn", [this] { refreshIf(player().getTaskReward(id)); }};
    CellWidget<Text> Progress{this, "Progress"};
    CellWidget<Slider> ProgressBar{this, "ProgressBar"};
};

}  // namespace

void UITaskView::initTaskList() {
    constexpr int DailyTasks = 1;
    TaskGroup.resetFromRows<TaskCell>(master().getTaskArrayByTaskType(DailyTasks));
}

}  // namespace wren
