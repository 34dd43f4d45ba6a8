/*
 * Picks a skill's picture once at creation, then on each refresh sets its fill from the battle
 * player's timer for that skill.
 */
#include "screens/growth/skill_state_cell.h"

#include "battle/battle_module.h"
#include "battle/player_object.h"
#include "config/master_manager.h"

namespace wren {

void SkillStateCell::OnCreateComplete() {
    // The plain attack shares its id with a hero's chips.
    constexpr int PlainAttack = 1;
    const MstItem* item = id == PlainAttack ? nullptr : master().getItem(id);
    // Both images take one sprite: the background stays whole while the fill of SkillImg moves
    // over it.
    SkillBg->sprite = SkillImg->sprite =
        UIUtil::LoadSprite(item ? item->path : "Images/game/material/item/item_skill_0");
    IdCell::OnCreateComplete();
}

void SkillStateCell::onRefresh() {
    const PlayerObject* battlePlayer = BattleModule::Instance().battlePlayer.get();
    if (!battlePlayer) return;
    // The fill is the timer's share of the cooldown: 2.5 out of 10 gives 0.25.
    for (const SkillInfo& skill : battlePlayer->skillArray)
        if (skill.skill_id == id) SkillImg->fillAmount = skill.use_timer / battlePlayer->getSkillCd(id);
}

}  // namespace wren
