// What watching adverts pays: diamonds, the energy buff and the rewards for having watched some.
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

constexpr int CoolDownSeconds = 15;
constexpr int EnergyBuffSeconds = 86400;

}  // namespace

int PlyPlayer::getAdvertiseDiamonds() const {
    // The integer division makes the pay rise in steps of ten adverts: 27 watched in total give
    // 100 + 5 * 2 = 110.
    return PlyAdvertiseInfo::BaseDiamonds + 5 * (advertise_info.total_watch_count / 10);
}

bool PlyPlayer::getAdvertiseReward(bool isFree) {
    if (advertise_info.watch_count >= PlyAdvertiseInfo::DailyLimit) return false;

    const bool isDoubled = getArtifactValue(ArtifactType::double_advert) >= CommonUtil::Random();
    // Priced before the counters rise, so the tenth advert still pays 100 and the eleventh is the
    // first to pay 105.
    grantItem(ItemConfigId::diamond, BigInt(getAdvertiseDiamonds()) * (isDoubled ? 2 : 1));
    ++advertise_info.watch_count;
    addCapped(advertise_info.total_watch_count, 1);
    addCapped(history_advertise_count, 1);
    // A free advert leaves the cool-down as it was.
    if (!isFree) advertise_info.cd_time = capped(std::int64_t{CommonUtil::GetCurrentTime()} + CoolDownSeconds);
    requestSave();
    events().Broadcast(GameEvent::OnUIAdvertiseRefresh);
    return true;
}

bool PlyPlayer::getEnergyBuff() {
    if (advertise_info.energy_buff_watch_flag == 1) return false;

    // A buff still running is extended from its end, not restarted: with 3600 seconds left, the
    // player then has 90000. An expired one counts from now.
    const std::int64_t start = std::max(advertise_info.energy_buff_end_time, CommonUtil::GetCurrentTime());
    advertise_info.energy_buff_end_time = capped(start + EnergyBuffSeconds);
    advertise_info.energy_buff_watch_flag = 1;
    return commitGrowth();
}

bool PlyPlayer::getFirstReward() {
    const MstParam* row = master().getParam();
    if (!row || first_reward_flag > 0 || advertise_info.total_watch_count <= 0) return false;

    first_reward_flag = 1;
    DropModule::doDrop(row->first_reward);
    return commit();
}

bool PlyPlayer::getAccumulativeAdvertiseReward(int id) {
    const MstAccumulativeAdvertise* row = master().getAccumulativeAdvertise(id);
    // Measured against today's adverts, not the total. The day change clears both that count and
    // this list of claims, so each reward can be earned again daily.
    return row && claimDaily(accumulative_advertise_array, id, advertise_info.watch_count >= row->need_count,
                             row->rewardArray);
}

}  // namespace wren
