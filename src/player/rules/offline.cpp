// The time between two runs, and what the heroes have earned and conquered in it.
#include "player/rules/rule_kit.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {

// Adds the time since the last save to the unclaimed time. That happens only if last calculation,
// last save and now are in this order; otherwise the time is just logged and nothing is added.
void PlyPlayer::reculateOfflineTime() {
    DataManager::Instance().isOfflineTimeCounted = true;
    const int now = CommonUtil::GetCurrentTime();
    if (now < offline_calculate_time) {
        Logger::Log("玩家修改了时间1，直接返回 当前时间:{0} 上一次计算时间 {1}", now, offline_calculate_time);
    } else if (last_save_time < offline_calculate_time) {
        Logger::Log("玩家修改了时间2，直接返回 上一次存储时间:{0} 上一次计算时间 {1}", last_save_time,
                    offline_calculate_time);
    } else if (now < last_save_time) {
        Logger::Log("玩家修改了时间3，直接返回 当前时间:{0} 上一次存储时间 {1}", now, last_save_time);
    } else {
        const std::int64_t away = std::int64_t{now} - last_save_time;
        // Added, not assigned, because time from earlier absences may still be unclaimed.
        addCapped(offline_time, away);
        addCapped(history_offline_time, away);
        offline_calculate_time = now;
        Logger::Log("计算出本次离线时间:{0} 累积未领奖时间 {1}", away, offline_time);
        requestSave();
    }
}

// Turns the unclaimed time into coins, kills and map progress, then opens the summary.
void PlyPlayer::getOfflineReward() {
    if (offline_time <= 0) return;
    // Time beyond the maximum earns nothing and is cleared with the rest below.
    const int seconds = std::min(offline_time, MaxOfflineSeconds);

    BigInt damage;
    BigInt coins;
    for (const auto& [id, hero] : hero_array) {
        const BigInt attack = getHeroPropertyValue(id, BattleProperty::attack_point);
        const float coinFactor = bonusFactor(getHeroPropertyValue(id, BattleProperty::coin_rate));
        damage += attack * seconds;
        coins += CommonUtil::EnhanceMult(attack, coinFactor) * seconds;
        // A hero scores one kill per second and one more for each star: 100 seconds at two stars
        // make 300.
        addMonsterRecord(id, capped(seconds * (std::int64_t{hero.star} + 1)));
    }
    grantItem(ItemConfigId::coin, coins);
    calOfflineMap(damage);
    offline_time = 0;
    requestSave();

    // Assigning an empty value first clears whatever an earlier screen left in the shared
    // parameters.
    ParamInfo& summary = DataManager::Instance().viewCallBackParam = {};
    summary.intParam1 = seconds;
    summary.bigParam1 = coins;
    UIManager::Instance().OpenUI("UIOffline");
}

void PlyPlayer::calOfflineMap(const BigInt& totalAttackPoint) {
    // Unlike a live strike, this carries what is left of a killing blow into the next level.
    BigInt health = now_health - totalAttackPoint;
    // With 100 health left and 350 damage, -250 remains. A next level of 200 brings it to -50, and
    // one of 220 to 170, where the advance stops.
    while (health <= 0) {
        advanceMapLevel();
        // Past the last map there is no monster to take health from, so the loop must end;
        // now_health then keeps its old value.
        if (!master().getMap(choose_map_id)) break;
        health += getMonsterMaxHealth();
    }
    if (health > 0) now_health = health;

    if (BattleLink* battle = DataManager::Instance().battle) battle->resetMonster();
    requestSave();
}

}  // namespace wren
