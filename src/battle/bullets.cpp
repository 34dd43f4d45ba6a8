/*
 * Moves each projectile along a fixed line and looks for enemies around it at short intervals.
 * Damage runs through the enemy's onAttackHurt with the owner as attacker, which is why a bullet
 * ends when its owner dies.
 */
#include "battle/bullets.h"

#include "battle/battle_module.h"
#include "player/data_manager.h"
#include "player/formulas.h"

namespace wren {
namespace {

// At 15 units a second and a check every 0.05 seconds, a bullet covers 0.75 units between checks.
// That is less than the circle's width of 1, so short frames leave no gaps.
constexpr float HitRadius = 0.5F;

}  // namespace

BulletObject::BulletObject(Node& parent, BattleObject& owner, Vec3 bornPos, Vec3 moveDir, std::string path)
    : BattleObject(BattleObjectType::bullet, owner.team, std::move(path)), owner(&owner), moveDir(moveDir) {
    if (!takeFromPool(parent)) return;
    initMonoObjectProperty();
    gameObject->setPosition(bornPos);
    isInit = true;
}

void BulletObject::onUpdate(float delta) {
    if (!isInit || !gameObject) return;
    if (deadTimer.tick(delta) || !living(owner)) onDeath();
    fly(moveDir, moveSpeed * delta);
    if (checkAttackTimer.tick(delta)) strike();
}

void BulletObject::strike() {
    for (BattleObject* enemy : battle().getEnemyArrayByRadius(position(), team, HitRadius)) {
        // The id is noted before the strike, so an enemy that dodges is not tried again.
        if (!attackedEnemyDict.insert(enemy->id).second) continue;
        enemy->onAttackHurt(owner.get(), true, getDamageRate());
        afterAttack();
    }
}

BulletPlayer::BulletPlayer(Node& parent, BattleObject& owner, Vec3 bornPos, Vec3 moveDir, std::string path)
    : BulletObject(parent, owner, bornPos, moveDir, std::move(path)) {
    moveSpeed = 15;
}

// Read at the hit, not at the shot.
float BulletPlayer::getDamageRate() const {
    return bonusFactor(player().getPropertyValue(BattleProperty::normal_attack_rate));
}

}  // namespace wren
