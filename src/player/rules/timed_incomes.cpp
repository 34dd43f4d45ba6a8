// What accrues period by period, also while the game is closed: tower coins, skill items and idle points.
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

constexpr int SkillItemPeriod = 10;

// Pays for the whole periods since the anchor and moves it on by as many. An anchor that was never set starts now.
void collect(int& anchor, int period, const auto& pay) {
    const int now = CommonUtil::GetCurrentTime();
    if (anchor <= 0) {
        anchor = now;
    } else {
        const std::int64_t periods = (std::int64_t{now} - anchor) / period;
        if (periods < 1) return;
        addCapped(anchor, periods * period);
        pay(periods);
    }
    requestSave();
}

}  // namespace

void PlyPlayer::checkTowerReward() {
    const MstTower* row = master().getTower(tower_level);
    if (!row) return;
    collect(tower_reward_time, TowerPeriod,
            [row](std::int64_t periods) { grantItem(ItemConfigId::tower_coin, periods * row->fire_coin); });
}

void PlyPlayer::checkSkillItemReward() {
    // With no level of the furthest map passed, the last level of the one before it counts.
    const bool hasBegunMap = pass_max_map_level != 0;
    if (!hasBegunMap && pass_max_map_id <= 1) return;
    const MstMap* row = master().getMap(hasBegunMap ? pass_max_map_id : pass_max_map_id - 1);
    if (!row) return;

    const int passedLevel = hasBegunMap ? pass_max_map_level : row->level_range;
    const BigInt income = skillItemIncome(row->base_skill_item, row->add_skill_item, passedLevel);
    collect(skill_item_reward_time, SkillItemPeriod,
            [&income](std::int64_t periods) { grantItem(ItemConfigId::skill_item, periods * income); });
}

BigInt PlyPlayer::getHookPoints(std::int64_t periods) const {
    std::int64_t points = 0;
    for (const auto& [id, hero] : hero_array) points += periods * std::max(hero.level, 0);
    return withBonus(points, getArtifactValue(ArtifactType::hook_reward));
}

BigInt PlyPlayer::getHookDiamonds(int rewardRate) const {
    return BigInt(rewardRate) * (hook_reward_count / HookPointsPerDiamond);
}

void PlyPlayer::checkHookReward() {
    collect(hook_time, HookPeriod,
            [this](std::int64_t periods) { addCapped(hook_reward_count, getHookPoints(periods).toInt()); });
}

bool PlyPlayer::getHookReward(int rewardRate) {
    if (hook_reward_count < HookPointsPerDiamond) return false;

    grantItem(ItemConfigId::diamond, getHookDiamonds(rewardRate));
    hook_reward_count %= HookPointsPerDiamond;
    return commit();
}

}  // namespace wren
