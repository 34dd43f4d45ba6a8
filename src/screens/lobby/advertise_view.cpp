/*
 * Shows what adverts have earned and sells two offers for diamonds. Every text is derived afresh
 * from the player in onRefresh, which runs on the first frame, on OnUIAdvertiseRefresh and after a
 * successful purchase. A watch passes three checks in order, the cooldown, the daily limit and
 * whether adverts are open, and only then reaches PlayAd.
 */
#include "screens/lobby/advertise_view.h"

#include <fmt/core.h>

#include "core/game_event.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "player/player_module.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr int DailyLimit = PlyAdvertiseInfo::DailyLimit;
// After so many in a day, the reward comes without a video.
constexpr int VideosADay = 20;

}  // namespace

UIAdvertiseView::UIAdvertiseView(Node& node) : UILiveWindowView(node) {
    // The first number is the button's suffix in the layout, the second the amount it buys:
    // BuyHeroRecruitItemBtn3 buys 100.
    for (const auto& [number, count] : {std::pair{1, 1}, {2, 10}, {3, 100}})
        button(fmt::format("ContentRoot/BuyHeroRecruitItemBtn{}", number),
               std::bind_front(&UIAdvertiseView::onBuyHeroRecruitItemBtnClick, this, count));
}

void UIAdvertiseView::onFirstFrame() {
    events().AddListener(GameEvent::OnUIAdvertiseRefresh, *this, [this] { onRefresh(); });
    onRefresh();
}

void UIAdvertiseView::onRefresh() {
    const PlyPlayer& self = player();
    const PlyAdvertiseInfo& info = self.advertise_info;
    const int diamonds = self.getAdvertiseDiamonds();
    // The subtraction is done in BigInt, so it cannot overflow an int.
    AdvertiseCount.setText(
        fmt::format("今日剩余：{0}/{1}(20次后自动跳过)", BigInt(DailyLimit) - info.watch_count, DailyLimit));
    DailyDiamondHeroCount.setText(fmt::format("今日剩余购买次数 {0}/1", self.daily_diamond_hero_count < 1 ? 1 : 0));
    // The bonus is the present payment less the base, not a total of what was paid so far.
    ExtraRewardDiamond.setText(fmt::format("累计观看 {0} 次，额外钻石 +{1}", info.total_watch_count,
                                           diamonds - PlyAdvertiseInfo::BaseDiamonds));
    WatchRewardTips.setText(fmt::format("获得{0}钻石", diamonds));
}

void UIAdvertiseView::onWatchAdvertiseBtnClick() {
    const PlyAdvertiseInfo& info = player().advertise_info;
    const std::int64_t now = CommonUtil::GetCurrentTime();
    // At 97 with cd_time 100 the toast says 3 seconds; at 100 the watch goes on.
    if (now < info.cd_time) return toast(fmt::format("广告冷却中 {0}秒", BigInt(info.cd_time) - now));
    if (info.watch_count >= DailyLimit) return toast(GameString::STRING_COMMON_ERROR_10005);
    if (!DataManager::Instance().isOpenAd()) return toast("广告暂未开放");

    // The flag is false at a count of 19 and true from 20, so the twenty-first watch is the first
    // to skip the video.
    PlayerModule::PlayAd(AdType::diamonds, info.watch_count >= VideosADay);
}

void UIAdvertiseView::onBuyHeroRecruitItemBtnClick(int count) {
    if (player().buyHeroRecruitItem(count)) onRefresh();
}

void UIAdvertiseView::onBuyDailyDiamondHeroBtnClick() {
    if (player().buyDailyDiamondHero()) onRefresh();
}

}  // namespace wren
