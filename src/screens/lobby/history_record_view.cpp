/*
 * Writes the day the save was created and a table of lifetime counters into their texts, reading
 * each afresh from the player on every refresh.
 */
#include "screens/lobby/history_record_view.h"

#include "platform/device_clock.h"
#include "player/data_manager.h"

namespace wren {

void UIHistoryRecordView::onRefresh() {
    const PlyPlayer& me = player();
    const std::tm created = localCalendar(me.create_time);
    // A std::tm counts years from 1900 and months from 0, so 124 and 0 are shown as 2024 and 1.
    CreateTime.setText(fmt::format("{}年{}月{}日", created.tm_year + 1900, created.tm_mon + 1, created.tm_mday));

    // The pairs hold references to the texts. The finger counts are widened before they are added,
    // so their sum can't overflow an int.
    const std::pair<Text&, std::int64_t> counters[] = {
        {KillMonster, me.history_kill_monster},
        {AdvertiseCount, me.history_advertise_count},
        {LotteryCount, me.history_lottery_count},
        {ShopBuyCount, me.history_shop_buy_count},
        {EquipCount, me.history_equip_count},
        {ArtifactLevel, me.getArtifactLevel()},
        {FingerCount1, std::int64_t{me.history_finger_count_1} + me.history_finger_count_2 + me.history_finger_count_3 +
                           me.history_finger_count_4},
        {ChallengeCount, me.history_challenge_count},
        {SignCount, me.sign_reward_count},
        {TowerCount, me.tower_level},
    };
    for (const auto& [label, count] : counters) label.setText(std::to_string(count));
}

}  // namespace wren
