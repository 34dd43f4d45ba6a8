// The daily reset, one second after each local midnight.
#include "platform/device_clock.h"
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

constexpr int DailyTaskType = 1;

}  // namespace

void PlyPlayer::checkOnCrossDay() {
    const int now = CommonUtil::GetCurrentTime();
    if (now < cross_day_time) return;
    // By the clock that makes it fall due, and by the calendar: the device may be wrong, and a day may have 25 hours.
    cross_day_time = capped(localMidnight(now, 1) + 1);
    onCrossDay();
}

void PlyPlayer::onCrossDay() {
    for (auto& [id, challenge] : challenge_array) challenge.count = 0;
    advertise_info.watch_count = 0;
    advertise_info.energy_buff_watch_flag = 0;
    sign_reward_flag = 0;
    daily_online_time = 0;
    daily_diamond_hero_count = 0;
    accumulative_advertise_array.clear();
    shop_item_array.clear();
    online_reward_array.clear();
    checkTaskOnCrossDay();
    requestSave();
}

void PlyPlayer::checkTaskOnCrossDay() {
    for (auto& [id, task] : task_array) {
        const MstTask* row = master().getTask(id);
        if (!row || row->task_type != DailyTaskType) continue;
        task.progress = 0;
        task.state = TaskState::running;
    }
}

}  // namespace wren
