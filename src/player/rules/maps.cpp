// The player's place on the maps, and the diamonds for every level left behind.
#include "player/rules/rule_kit.h"

namespace wren {

// Map 1 is open from the start, later ones up to pass_max_map_id. An unknown map or a level
// outside its range fails without a message.
bool PlyPlayer::changeMap(int mapId, int mapLevel) {
    const MstMap* row = master().getMap(mapId);
    if (!row || mapLevel < 1 || mapLevel > row->level_range) return false;
    if (mapId > 1 && mapId > pass_max_map_id) return refuse(MapLockedText);

    choose_map_id = mapId;
    choose_map_level = mapLevel;
    // The best time belongs to the level just left.
    choose_map_time = 0;
    startFight(MapType::daily, mapId, mapLevel);
    requestSave();
    events().Broadcast(GameEvent::OnUILobbyRefresh);
    return true;
}

// Turns map and level into one running number: a total_level of 30 and level 4 give 34. Pass
// rewards are measured by it.
int PlyPlayer::getMapIndex() const {
    const MstMap* row = master().getMap(choose_map_id);
    return row ? capped(std::int64_t{choose_map_level} + row->total_level) : 1;
}

BigInt PlyPlayer::getMonsterMaxHealth() const {
    const MstMap* row = master().getMap(choose_map_id);
    // A base of 1000 and 50 per level make 1150 at level 3.
    return row ? row->base_health_point + row->health_point * choose_map_level : 1;
}

// After a map's last level comes level 1 of the next id, even if no such map exists. Callers that
// need its row must look it up, as calOfflineMap does.
void PlyPlayer::advanceMapLevel() {
    const MstMap* row = master().getMap(choose_map_id);
    if (!row) return;
    if (choose_map_level < row->level_range) {
        ++choose_map_level;
    } else {
        ++choose_map_id;
        choose_map_level = 1;
    }
}

bool PlyPlayer::getPassMapReward() {
    return claimPassMapRewards(oneMore(pass_map_reward_id));
}

bool PlyPlayer::getAllPassMapReward() {
    return claimPassMapRewards(MaxPassRewardId);
}

// Pays for the levels after the last claim up to lastWanted, cut to what has been passed. At index
// 34 with 30 claimed, a claim of everything covers 31 to 33, three payments.
bool PlyPlayer::claimPassMapRewards(int lastWanted) {
    if (pass_map_reward_id >= MaxPassRewardId) return false;
    // The level being fought is not yet passed.
    const int last = std::min(lastWanted, capped(std::int64_t{getMapIndex()} - 1));
    if (last <= pass_map_reward_id) return refuse(Refusal::ConditionUnmet);

    grantItem(ItemConfigId::diamond, (BigInt(last) - pass_map_reward_id) * PassRewardDiamonds);
    pass_map_reward_id = last;
    return commit();
}

}  // namespace wren
