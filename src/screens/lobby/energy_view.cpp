/*
 * Shows the energy buff's remaining time and offers the advert that starts it, unless the day's
 * flag says it was already watched.
 */
#include "screens/lobby/energy_view.h"

#include "player/data_manager.h"
#include "player/player_module.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr const char* TakenToday = "今日已看过";

bool isTakenToday() {
    return player().advertise_info.energy_buff_watch_flag == 1;
}

}  // namespace

void UIEnergyView::onRefresh() {
    const int end = player().advertise_info.energy_buff_end_time;
    const int now = CommonUtil::GetCurrentTime();
    // An end equal to now still counts as running, with 0 left; an end of 1000 at 940 leaves 60
    // seconds.
    const bool isRunning = end >= now;
    EndTime.setText(isRunning ? CommonUtil::FormatTime(end - now) : "");
    EndTime.node().setActive(isRunning);
    Caption.setText(isRunning ? "剩余时间" : "加成尚未开启");
    GetRewardBtn.setString(isTakenToday() ? TakenToday : "观看广告");
}

void UIEnergyView::onGetRewardBtnClick() {
    // The button stays pressable after the advert, so the click itself must refuse.
    if (isTakenToday()) return toast(TakenToday);
    PlayerModule::PlayAd(AdType::energy_buff, false);
}

}  // namespace wren
