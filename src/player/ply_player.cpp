/*
 * Creates a new player and closes the growth rules. Both recalculate, because battle points and
 * properties are derived, not saved.
 */
#include "player/ply_player.h"

#include "player/rules/rule_kit.h"

namespace wren {

PlyPlayer PlyPlayer::Create() {
    PlyPlayer created;
    created.record_id = 1;
    created.create_time = created.last_save_time = CommonUtil::GetCurrentTime();
    created.choose_map_id = created.choose_map_level = created.pass_max_map_id = 1;
    created.equip_level = 1;
    created.auto_refresh_boss = 1;
    for (auto& [group, lotteryLevel] : created.lottery_level_array) lotteryLevel = 1;
    // Depends on the map id and level set above, as the health is that of the current level.
    created.now_health = created.getMonsterMaxHealth();
    created.hero_array.add(FirstHeroId, PlyHero::Create(FirstHeroId, 1));
    created.recalculate(true);
    return created;
}

bool PlyPlayer::commitGrowth() {
    recalculate(true);
    return commit();
}

}  // namespace wren
