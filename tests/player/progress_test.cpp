/*
 * Checks how a player advances through maps, days and timed incomes, both while playing and while
 * away. The tests set the clock and fields of the player directly, call one step of the progress
 * code, and compare the place reached, the wallet and the recorded links. Expected amounts are
 * worked out from the small tables loaded here, so changing a table row changes the figures in
 * several tests.
 */
#include <climits>

#include "player_fixture.h"

namespace wren {
namespace {

struct Progress : PlayerFixture {
    // Map 1 has levels of 30 and 40 health (20 + 10 per level), and a level of map 2 has 100000.
    // The health is set again at the end because the player was created before this table was
    // loaded and would otherwise keep the health of a map without a row.
    Progress() {
        table("MstMap", R"([
            {"id": 1, "level_range": 2, "base_health_point": 20.0, "health_point": 10.0, "base_coin": 5.0, "add_coin": 2.0,
             "base_skill_item": 1, "add_skill_item": 3},
            {"id": 2, "level_range": 9000, "total_level": 2, "base_health_point": 100000.0}])");
        me.now_health = me.getMonsterMaxHealth();
    }

    std::tuple<int, int, BigInt> place() const { return {me.choose_map_id, me.choose_map_level, me.now_health}; }
};

// With the last calculation at 900, the rejected cases are a present time before it (899), a save
// before it (899), and a present time before the save (950 against 1000). They add no offline time
// but still mark it as counted.
TEST_F(Progress, OfflineTimeIsCountedUnlessTheClockWentBack) {
    EXPECT_FALSE(data.isOfflineTimeCounted);
    me.offline_calculate_time = 900;
    for (const auto& [saved, now, line] :
         {std::tuple{1000, 899, "玩家修改了时间1"}, {899, 1600, "玩家修改了时间2"}, {1000, 950, "玩家修改了时间3"}}) {
        me.last_save_time = saved;
        setTime(now);
        me.reculateOfflineTime();
        EXPECT_EQ(log.count(line), 1);
    }
    EXPECT_EQ(me.offline_time, 0);
    EXPECT_TRUE(data.isOfflineTimeCounted);

    me.history_offline_time = INT_MAX - 1;
    setTime(1600);
    // The second call must not pay the same 600 seconds (1000 to 1600) again. The history total
    // stops at INT_MAX instead of wrapping.
    me.reculateOfflineTime();
    me.reculateOfflineTime();
    EXPECT_EQ(me.offline_time, 600);
    EXPECT_EQ(me.history_offline_time, INT_MAX);
}

// The attack is 2 + 5 = 7, as five stars raise 4 by a quarter. The buff doubles the coins but not
// the damage, and 50000 seconds are cut to 43200.
TEST_F(Progress, OfflineIncomePaysCoinsKillsAndLevelsForTwelveHoursAtMost) {
    table("MstHero", R"([{"id": 60001, "base_attack": 2}, {"id": 60002, "base_attack": 4}])");
    me.hero_array[60002] = {.id = 60002, .level = 1, .star = 5};
    me.getEnergyBuff();
    me.getOfflineReward();
    EXPECT_EQ(log.count("UIOffline"), 0);

    me.offline_time = 50000;
    me.getOfflineReward();
    EXPECT_EQ(me.offline_time, 0);
    EXPECT_EQ(me.coin, 7 * 2 * 43200);
    EXPECT_EQ(me.monster_record_array[60002].count, 6 * 43200);
    // The damage is 7 * 43200 = 302400. Map 1 takes 70 of it and three levels of map 2 take
    // 300000, so 2330 falls on level 4 and leaves 97670.
    EXPECT_EQ(place(), std::tuple(2, 4, BigInt(30 + 40 + 4 * 100000 - 7 * 43200)));
    EXPECT_EQ(data.viewCallBackParam.intParam1, 43200);
    EXPECT_EQ(data.viewCallBackParam.bigParam1, me.coin);
    EXPECT_EQ(log.count("UIOffline"), 1);
}

TEST_F(Progress, OfflineDamageCarriesOverAndStopsPastTheLastMap) {
    me.calOfflineMap(29);
    EXPECT_EQ(place(), std::tuple(1, 1, BigInt(1)));
    me.calOfflineMap(1);
    EXPECT_EQ(place(), std::tuple(1, 2, BigInt(40)));
    // Such damage clears the 9000 levels of map 2 and stops at map 3, which has no row. The health
    // then stays at the 40 it had before, and the second call changes nothing.
    for (int i = 0; i < 2; ++i) me.calOfflineMap(BigInt::powerOfTen(40));
    EXPECT_EQ(place(), std::tuple(3, 1, BigInt(40)));
    EXPECT_EQ(links.calls, Texts(4, "reset"));
}

// The artifact adds a quarter: 25 kills become 31.25, counted as 32. The first level takes 10 of
// them and leaves 22, which would cover the next price of 20 but waits for a separate upgrade.
TEST_F(Progress, KillsBuyOneRecordLevelAtATime) {
    table("MstMonsterRecord", R"([{"id": 1, "need_count": 10}, {"id": 2, "need_count": 20}])");
    table("MstArtifact", R"([{"id": 7, "type": 2, "value": 2500}])");
    me.artifact_array[Jade] = {Jade, 1};
    EXPECT_REFUSED(me.upgradeMonsterRecord(Hero));
    me.addMonsterRecord(Hero, 25);
    EXPECT_EQ(me.monster_record_array[Hero], (PlyMonsterRecord{Hero, 1, 22}));
    EXPECT_DONE(me.upgradeMonsterRecord(Hero));
    // No third row exists, so the kills just pile up, and the sum stops at INT_MAX.
    me.addMonsterRecord(Hero, INT_MAX);
    EXPECT_EQ(me.monster_record_array[Hero], (PlyMonsterRecord{Hero, 2, INT_MAX}));
}

TEST_F(Progress, TheDayChangesOnceADayByTheGameClock) {
    // 2026-11-01 has 25 hours there, and the device clock is months behind.
    setTimeZone("EST5EDT,M3.2.0,M11.1.0");
    constexpr int Midnight = 1793505600;
    std::vector<int> resets;
    // After 24 hours it is only 23:00 there, so a day of fixed length would reset too early. The
    // new day is seen one second past the midnight at 25 hours, not on it.
    for (const int second : {60, 61, 24 * 3600 + 1, 24 * 3600 + 2, 25 * 3600, 25 * 3600 + 1, 25 * 3600 + 2}) {
        // Raised before each check, so that a 0 afterwards can only come from a reset in this
        // round.
        me.sign_reward_flag = 1;
        setTime(Midnight + second);
        me.checkOnCrossDay();
        if (me.sign_reward_flag == 0) resets.push_back(second);
    }
    EXPECT_EQ(resets, (std::vector{60, 25 * 3600 + 1}));
}

// The state taken in the morning serves as the expected result, so a field that is wrongly cleared
// shows as well as one that is wrongly kept. Only the task whose row has task_type 1 starts again;
// task 2 and task 3, which has no row, keep their progress.
TEST_F(Progress, TheDayChangeClearsWhatIsDailyAndNothingElse) {
    table("MstTask", R"([{"id": 1, "task_type": 1}, {"id": 2, "task_type": 2}])");
    me.challenge_array[1] = {1, 0};
    me.task_array = {{1, {1, 1, 0, 0}}, {2, {2, 1, 9, 2}}, {3, {3, 1, 9, 1}}};
    me.advertise_info = {0, 2, 3, 4, 0};
    const PlayerState morning = me;

    me.challenge_array[1].count = me.advertise_info.watch_count = me.advertise_info.energy_buff_watch_flag = 1;
    me.sign_reward_flag = me.daily_online_time = me.daily_diamond_hero_count = 1;
    me.accumulative_advertise_array = me.online_reward_array = {1};
    me.shop_item_array[1] = {1, 1};
    me.task_array[1] = {1, 1, 9, 2};
    me.onCrossDay();
    EXPECT_TRUE(me == morning);
}

TEST_F(Progress, OnlyAnOpenMapCanBeChosen) {
    // These are a level below 1, a level beyond the two of map 1, and a map without a row.
    for (const auto& [map, level] : {std::pair{1, 0}, {1, 3}, {3, 1}}) EXPECT_REFUSED(me.changeMap(map, level));
    EXPECT_REFUSED(me.changeMap(2, 1), "请先通关上一地图的最大层数");
    me.pass_max_map_id = 2;
    EXPECT_DONE(me.changeMap(2, 5));
    // The two levels of map 1 come before level 5 of map 2.
    EXPECT_EQ(me.getMapIndex(), 7);
    EXPECT_EQ(links.calls, Texts{"map 1 2 5"});
}

// Map 2 level 9 is index 11, so ten levels are passed. With 3 already paid, levels 4 to 10 remain
// at 50 each: one by the single call and six by the other.
TEST_F(Progress, PassedLevelsPayDiamondsUpToTheCap) {
    me.choose_map_id = 2;
    me.choose_map_level = 9;
    me.pass_map_reward_id = 3;
    EXPECT_DONE(me.getPassMapReward());
    EXPECT_DONE(me.getAllPassMapReward());
    EXPECT_EQ(me.diamond, 50 + 300);
    EXPECT_REFUSED(me.getPassMapReward(), "条件不满足");
    EXPECT_REFUSED(me.getAllPassMapReward(), "条件不满足");

    me.choose_map_level = 5000;
    // Rewards end at 4000, so only 3991 to 4000 are paid although the player stands far beyond.
    me.pass_map_reward_id = 3990;
    EXPECT_DONE(me.getAllPassMapReward());
    EXPECT_EQ(me.diamond, 350 + 500);
    EXPECT_REFUSED(me.getPassMapReward());
}

TEST_F(Progress, ADailyFightPaysCoinsAndAdvancesOnlyPastABoss) {
    const MapInfo fight{MapType::daily, 1, 2};
    me.choose_map_level = 2;
    me.onMonsterDead(false, fight, false, 0);
    links.battleTime = 7.2F;
    me.onMonsterDead(true, fight, false, 0);
    EXPECT_EQ(me.getMapIndex(), 2);
    links.battleTime = 20;
    me.onMonsterDead(true, fight, true, 0);
    EXPECT_EQ(me.getMapIndex(), 3);
    EXPECT_EQ(me.choose_map_id, 2);
    // One payment at level 2 is 5 + 2 * 2 = 9, and the fights bring three of them in total.
    EXPECT_EQ(me.coin, 3 * 9);
    EXPECT_EQ(me.history_kill_monster, 1);
    // The 7.2 seconds of the earlier fight are rounded up; the 20 seconds of the boss fight are
    // not in it.
    EXPECT_EQ(me.pass_max_map_time, 8);
    EXPECT_EQ(me.choose_map_time, 0);
}

TEST_F(Progress, ChallengesFloorsAndStagesPayForOneWinEach) {
    const char* stage = R"([{"id": 1, "limit_count": 1, "need_max_map_id": 2,
                             "reward_array": [{"type": 1, "model_id": 7, "count": 3}]}])";
    for (const char* name : {"MstChallenge", "MstTower", "MstEquipLevel"}) table(name, stage);
    EXPECT_REFUSED(me.startChallenge(2));
    EXPECT_REFUSED(me.challengeEquipLevel(), "条件不满足");
    me.pass_max_map_id = 2;
    EXPECT_TRUE(me.startChallenge(1) && me.startTower() && me.challengeEquipLevel());
    EXPECT_EQ(links.calls, (Texts{"map 2 1 1", "map 3 1 1", "map 4 1 1"}));

    // The loss pays nothing, the first win pays two rewards of 3, and a repeated win must not pay
    // again.
    for (const bool isWin : {false, true, true}) {
        for (const int type : {MapType::challenge, MapType::tower, MapType::equip})
            me.onMonsterDead(isWin, {type, 1}, true, 0);
        EXPECT_EQ(me.getItemCount(Jade), isWin ? 6 : 0);
    }
    EXPECT_EQ(me.history_challenge_count, 1);
    EXPECT_REFUSED(me.startChallenge(1), "次数不足");
    EXPECT_REFUSED(me.startTower(), "已达最大等级");
    EXPECT_REFUSED(me.challengeEquipLevel(), "已达最大等级");
}

// The call at 1000 only starts the periods and the one at 900 neither pays nor moves the start, so
// 1299 seconds count at the end. That is four tower periods of 300 and 129 skill item periods of
// 10.
TEST_F(Progress, TimedIncomesPayWholePeriodsAndKeepTheRest) {
    table("MstTower", R"([{"id": 1, "fire_coin": 4}])");
    table("MstArtifact", R"([{"id": 7, "type": 3, "value": 2500}])");
    me.artifact_array[Jade] = {Jade, 1};
    me.tower_level = 1;
    me.pass_max_map_id = 2;
    me.hero_array[Hero].level = 101;
    for (const int now : {1000, 900, 1000 + 1299}) {
        setTime(now);
        me.checkTowerReward();
        me.checkSkillItemReward();
        me.checkHookReward();
    }
    EXPECT_EQ(me.getItemCount(ItemConfigId::tower_coin), 4 * 4);
    EXPECT_EQ(me.getItemCount(ItemConfigId::skill_item), 129 * (1 + 2 * 3));
    EXPECT_EQ(me.hook_reward_count, 253);
    // The start moves by 1200, not to the present, so the remaining 99 seconds count towards the
    // next period.
    EXPECT_EQ(me.hook_time, 2200);

    // Only whole hundreds are exchanged: 200 of the 253 give 2 * 3 diamonds, and the 53 left are
    // too few for another exchange.
    EXPECT_DONE(me.getHookReward(3));
    EXPECT_EQ(me.diamond, 6);
    EXPECT_EQ(me.hook_reward_count, 53);
    EXPECT_REFUSED(me.getHookReward(1));
}

}  // namespace
}  // namespace wren
