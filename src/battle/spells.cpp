/*
 * Carries a spell from its casting to its strike and its end. The spot is fixed at construction,
 * and strike hits the enemies around it, not the first victim as such. A BurstSpell has no picture
 * until its first due update, when it appears, gives back its marker and strikes. SkillFireBall
 * appears at once, falls, waits on attackTimer after landing, and then strikes and dies.
 */
#include "battle/spells.h"

#include <utility>

#include "battle/battle_module.h"
#include "battle/my_sprite_effect.h"
#include "core/game_ids.h"
#include "ui/object_pool_manager.h"

namespace wren {
namespace {

constexpr float StrikeRadius = 2;
constexpr float BurstDelay = 0.01F;

constexpr Vec3 FallOffset{5, 5, 0};
// Points straight back along FallOffset, so that the path leads to the target. Change the two
// together, or the ball misses its landing spot.
constexpr Vec3 FallDir{-0.5F, -0.5F, 0};
constexpr float FallSpeed = 10;
constexpr float LandingRadius = 0.5F;

}  // namespace

SkillObject::SkillObject(BattleObject& owner, const BattleObject& victim, std::string skillPath, Rate rate,
                         float lifeTime)
    : BattleObject(BattleObjectType::skill, owner.team, std::move(skillPath)),
      targetPos(victim.position()),
      owner(&owner),
      rate(rate),
      lifeTime(lifeTime) {}

void SkillObject::age(float delta) {
    lifeTimer += delta;
    if (lifeTimer >= lifeTime || !living(owner)) onDeath();
}

bool SkillObject::appear(Node& parent, Vec3 place) {
    if (!takeFromPool(parent)) return false;
    initMonoObjectProperty();
    gameObject->setPosition(place);
    if (MySpriteEffect* effect = MySpriteEffect::of(*gameObject)) effect->Rewind();
    return true;
}

void SkillObject::strike() {
    if (!owner) return;
    // The rate is read at the strike, so a bonus gained since the casting counts. A rate of zero
    // or less becomes 1.
    const float ownersRate = (*owner.*rate)();
    for (BattleObject* enemy : battle().getEnemyArrayByRadius(targetPos, team, StrikeRadius))
        enemy->onAttackHurt(owner.get(), true, ownersRate > 0 ? ownersRate : 1);
}

BurstSpell::BurstSpell(Node& parent, BattleObject& owner, const BattleObject& victim, std::string skillPath, Rate rate,
                       float lifeTime)
    : SkillObject(owner, victim, std::move(skillPath), rate, lifeTime), parent(&parent) {
    isInit = true;
}

void BurstSpell::onUpdate(float delta) {
    age(delta);
    if (attackState || lifeTimer < BurstDelay) return;
    attackState = true;
    // The result is not needed: the strike below lands even if the picture cannot be had.
    if (parent) appear(*parent, targetPos);
    // The exchange empties the handle, so the marker goes back to the pool once and is not held
    // afterwards.
    if (const Handle<Node> marker = std::exchange(skillForwardGo, {}))
        ObjectPoolManager::Instance().recycleGameObject(yujingPath, *marker);
    strike();
}

SkillFireBall::SkillFireBall(Node& parent, BattleObject& owner, const BattleObject& victim)
    : SkillObject(owner, victim, "Prefabs/Game/Bullets/SkillFire", &BattleObject::getSkillHuo, 3) {
    isInit = appear(parent, targetPos + FallOffset);
}

void SkillFireBall::onUpdate(float delta) {
    if (!gameObject) return;
    age(delta);
    // The update that lands the ball ends here, so attackTimer starts with the next one.
    if (!hasLanded) return fall(delta);
    if (!attackTimer.tick(delta)) return;
    strike();
    onDeath();
}

void SkillFireBall::fall(float delta) {
    fly(FallDir, FallSpeed * delta);
    hasLanded = distance(position(), targetPos) <= LandingRadius;
    if (!hasLanded) return;
    if (MySpriteEffect* effect = MySpriteEffect::of(*gameObject)) effect->PlayDeath();
}

}  // namespace wren
