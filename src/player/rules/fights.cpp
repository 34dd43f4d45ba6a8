// The start of a challenge, a tower floor or an equipment stage, and what each kind of fight pays.
#include "player/player_module.h"
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

// A try is used up by winning, not by starting. The limit is tested again here, so a win beyond it
// pays nothing.
void winChallenge(PlyPlayer& winner, int id) {
    const MstChallenge* row = master().getChallenge(id);
    PlyChallenge* challenge = winner.challenge_array.find(id);
    if (!row || !challenge || challenge->count >= row->limit_count) return;

    ++challenge->count;
    DropModule::doDrop(row->rewardArray);
    addCapped(winner.history_challenge_count, 1);
    requestSave();
}

// Only the floor right above the highest one won counts: at tower_level 7 that is floor 8.
// Reporting the same floor twice therefore pays once.
void winTowerFloor(PlyPlayer& winner, int floor) {
    const MstTower* row = master().getTower(floor);
    if (!row || floor != oneMore(winner.tower_level)) return;

    winner.tower_level = floor;
    DropModule::doDrop(row->rewardArray);
    requestSave();
}

// The prize is the higher equip_level itself, which is also the level of equipment rolled from
// then on.
void winEquipStage(PlyPlayer& winner, int stage) {
    if (stage != winner.equip_level || !master().getEquipLevel(stage)) return;

    addCapped(winner.equip_level, 1);
    requestSave();
}

// Rounded up to whole seconds, and 0 when no battle is linked.
int battleSeconds() {
    const BattleLink* battle = DataManager::Instance().battle;
    return battle ? CommonUtil::CeilToInt(battle->getBattleTime()) : 0;
}

}  // namespace

bool PlyPlayer::startChallenge(int id) {
    const MstChallenge* row = master().getChallenge(id);
    if (!row) return false;
    // Makes sure there is an entry before its count is read; winChallenge later relies on it.
    challenge_array.add(id, PlyChallenge::Create(id));
    if (challenge_array[id].count >= row->limit_count) return refuse(Refusal::NoTriesLeft);
    return startFight(MapType::challenge, id);
}

// Takes no floor from the caller: the next one follows from tower_level.
bool PlyPlayer::startTower() {
    const MstTower* row = master().getTower(oneMore(tower_level));
    if (!row) return refuse(Refusal::AtMaxLevel);
    return startFight(MapType::tower, row->id);
}

bool PlyPlayer::challengeEquipLevel() {
    const MstEquipLevel* row = master().getEquipLevel(equip_level);
    if (!row) return refuse(Refusal::AtMaxLevel);
    // The stage also asks for progress on the daily maps.
    if (pass_max_map_id < row->need_max_map_id) return refuse(Refusal::ConditionUnmet);
    return startFight(MapType::equip, equip_level);
}

// Daily fights pay coins on each call, won or not, while the other kinds pay only for a win. Each
// win handler checks the id against the player's progress before paying.
void PlyPlayer::onMonsterDead(bool isWin, const MapInfo& mapInfo, bool hasRefreshBoss, int monsterConfigId) {
    if (mapInfo.mapType == MapType::daily) {
        if (const MstMap* row = master().getMap(mapInfo.param1)) {
            const float coinFactor = bonusFactor(getPropertyValue(BattleProperty::coin_rate));
            // With base_coin 100, add_coin 20 and a param2 of 5, the sum before the bonus is 200.
            grantItem(ItemConfigId::coin,
                      CommonUtil::EnhanceMult(row->base_coin + row->add_coin * mapInfo.param2, coinFactor));
            if (isWin) winDailyLevel(mapInfo.param1, hasRefreshBoss);
        }
        // Daily calls without a win are the ones that count as monster kills.
        if (!isWin) checkMonsterDeadEvent(1, monsterConfigId);
    } else if (isWin) {
        switch (mapInfo.mapType) {
            case MapType::challenge: winChallenge(*this, mapInfo.param1); break;
            case MapType::tower: winTowerFloor(*this, mapInfo.param1); break;
            case MapType::equip: winEquipStage(*this, mapInfo.param1); break;
            default: break;
        }
    }
}

// Keeps the shortest time for the level and moves on only if the boss had appeared.
void PlyPlayer::winDailyLevel(int mapId, bool hasRefreshBoss) {
    const int seconds = battleSeconds();
    // Zero means no time yet. After 40 seconds, a win in 35 replaces it and one in 50 does not.
    if (choose_map_time == 0 || seconds < choose_map_time) choose_map_time = seconds;
    if (!hasRefreshBoss) return;

    // On the chosen map the step may cross into the next map; otherwise just the level number
    // rises.
    if (mapId == choose_map_id)
        advanceMapLevel();
    else
        addCapped(choose_map_level, 1);
    // Hands the best time over and clears it, so the next level starts its own.
    pass_max_map_time = std::exchange(choose_map_time, 0);
    requestSave();
}

// Feeds both the kill task and the lifetime count.
void PlyPlayer::checkMonsterDeadEvent(int count, int /*monsterConfigId*/) {
    PlayerModule::doTask(TaskType::kill_monster, count);
    addCapped(history_kill_monster, count);
}

}  // namespace wren
