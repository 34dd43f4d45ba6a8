/*
 * Drives the player's timed rules, adverts and task progress. onUpdate takes frame time and sends
 * a delayed message about income, while onUpdateSecond adds 1 to its counters and timers at each
 * call and so has to run once a second. PlayAd either grants the reward at once or starts a video,
 * and in both cases the reward is paid in WatchAdSuccess.
 */
#include "player/player_module.h"

#include "player/rules/rule_kit.h"
#include "ui/notice_manager.h"
#include "util/logger.h"

namespace wren {

namespace {

void announceIncomeChange(const BigInt& change) {
    NoticeManager& notices = NoticeManager::Instance();
    if (change > 0)
        notices.addSpecialMessage(
            fmt::format("<color=#4EFF00>收益提高  {0}/S</color>", CommonUtil::FormatNumber(change)));
    else if (change < 0)
        notices.addSpecialMessage(
            fmt::format("<color=#FF1100>收益降低  {0}/S</color>", CommonUtil::FormatNumber(-change)));
}

}  // namespace

void PlayerModule::Init() {
    Logger::Log("PlayerModule init");
}

void PlayerModule::onUpdate(float delta) {
    // The timer only runs while a change is waiting to be announced.
    if (!specialTipsState || !specialTipsTimer.tick(delta)) return;
    specialTipsState = false;
    announceIncomeChange(player().battle_point - lastBattlePoint);
}

void PlayerModule::onUpdateSecond() {
    player().checkOnCrossDay();
    player().checkHookReward();
    player().checkEnergyBuff();
    addCapped(player().daily_online_time, 1);
    addCapped(player().history_online_time, 1);
    if (thirtySecondTimer.tick(1)) onThirtySecondUpdate();
    if (autoSaveTimer.tick(1)) requestSave();
}

void PlayerModule::onThirtySecondUpdate() {
    if (NetworkLink* network = DataManager::Instance().network) network->rankReport();
}

// Keeps the income from before the first of several changes, so it has to be called before the new
// value is stored. Further calls are ignored until the message is out: from 100 to 150 to 130 is
// announced as one rise of 30.
void PlayerModule::battlePointChange() {
    if (specialTipsState || !DataManager::Instance().player) return;
    specialTipsState = true;
    lastBattlePoint = player().battle_point;
}

void PlayerModule::PlayAd(int adType, bool isFree) {
    const DataManager& data = DataManager::Instance();
    if (!data.isOpenAd()) return;
    // A free advert needs neither a video nor a network.
    if (isFree || data.isFreeAd()) {
        WatchAdSuccess(true, "", adType);
    } else if (data.isPlayToponAd()) {
        Logger::Log("播放聚合广告");
        if (data.network) data.network->PlayAd(adType);
    } else {
        Logger::Log("播放商店广告");
        if (data.network) data.network->PlayTapAD(adType);
    }
}

void PlayerModule::WatchAdSuccess(bool isFree, std::string_view adExtraInfo, int adType) {
    Logger::Log("WatchAdSuccess {0}", adExtraInfo);
    switch (adType) {
        case AdType::diamonds: player().getAdvertiseReward(isFree); break;
        case AdType::hook_reward: player().getHookReward(PlyPlayer::AdvertHookRewardRate); break;
        case AdType::energy_buff: player().getEnergyBuff(); break;
        default: break;
    }
}

void PlayerModule::doTask(int type, const BigInt& param1, const BigInt& /*param2*/) {
    const auto* rows = master().getTaskArrayByFinishType(type);
    if (!rows) return;
    // Relies on the order of the TaskType values: those from coin to lottery add up here, and for
    // the others this only makes sure that the task exists.
    const bool isCounted = type >= TaskType::coin && type <= TaskType::lottery;
    auto& tasks = player().task_array;
    for (const auto& [id, row] : *rows) {
        if (!tasks.contains(id)) tasks.add(id, PlyTask::Create(id, type, 0, TaskState::running));
        PlyTask& task = tasks[id];
        if (!isCounted || task.state != TaskState::running) continue;
        task.progress += param1;
        // With a target of 10, a progress of 8 and 5 more make 13, which is cut to 10 and finishes
        // the task. Later calls then skip it.
        if (task.progress < row->param.longParam1) continue;
        task.progress = row->param.longParam1;
        task.state = TaskState::finished;
    }
}

}  // namespace wren
