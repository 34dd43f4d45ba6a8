// Rewards that cost nothing and are claimed once: sign-in, online time, tasks, the store review and redeem codes.
#include "player/rules/rule_kit.h"
#include "player/tap_reward_flag.h"

namespace wren {

BigInt PlyPlayer::getSignRewardCount(const BigInt& count) const {
    return CommonUtil::EnhanceMult(count, bonusFactor(getArtifactValue(ArtifactType::sign_reward)));
}

bool PlyPlayer::signReward() {
    // The count before this claim picks the row: 0 gives row 1, 29 gives row 30, and 30 starts
    // again at row 1.
    const MstSign* row = master().getSign(sign_reward_count % SignCycleDays + 1);
    if (sign_reward_flag > 0 || !row || row->rewardArray.empty()) return false;

    // Only the first entry of the row is paid, which is why an empty list is refused above.
    const DropConfigElement& reward = row->rewardArray.front();
    DropModule::dropOne(reward.type, reward.model_id, getSignRewardCount(reward.count));
    addCapped(sign_reward_count, 1);
    sign_reward_flag = 1;
    return commit();
}

bool PlyPlayer::getOnlineReward(int id) {
    const MstOnlineReward* row = master().getOnlineReward(id);
    // The day change resets both the online time and the list of claimed ids, so these rewards
    // return daily.
    return row && claimDaily(online_reward_array, id, daily_online_time >= row->time, row->rewardArray);
}

bool PlyPlayer::getTaskReward(int id) {
    const MstTask* row = master().getTask(id);
    PlyTask* task = task_array.find(id);
    // A running task and a claimed one are both refused, so a second call cannot pay twice.
    if (!row || !task || task->state != TaskState::finished) return false;

    // Before the payment, which may start other tasks and so move this one.
    task->state = TaskState::claimed;
    DropModule::doDrop(row->rewardArray);
    return commit();
}

bool PlyPlayer::getTapReward() {
    if (tap_reward_flag == TapRewardFlag::claimed) return false;

    grantItem(ItemConfigId::diamond, 3000);
    for (const int chipId : {103005, 503005, 403005}) grantItem(chipId, 10);
    tap_reward_flag = TapRewardFlag::claimed;
    return commit();
}

bool PlyPlayer::canUseActiveCode(const std::string& code) const {
    // Compares the whole text exactly, so codes that differ only in case count as different.
    return std::ranges::find(active_code_array, code) == active_code_array.end();
}

void PlyPlayer::useActiveCode(const std::string& code) {
    // A code already in the list is not added again, though the save is still requested.
    if (canUseActiveCode(code)) active_code_array.push_back(code);
    requestSave();
}

}  // namespace wren
