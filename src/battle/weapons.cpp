/*
 * Mounts a weapon on its owner and, for WeaponBullet, fires at the nearest enemy in range. A
 * weapon takes its owner's team, by which enemies are sought, and fires only while the owner
 * lives.
 */
#include "battle/weapons.h"

#include "battle/battle_module.h"
#include "battle/bullets.h"
#include "core/game_ids.h"

namespace wren {
namespace {

constexpr float AttackInterval = 1;
constexpr float AttackRange = 5;

}  // namespace

WeaponObject::WeaponObject(Node& parent, BattleObject& owner, Vec3 bornPos, std::string path)
    : BattleObject(BattleObjectType::weapon, owner.team, std::move(path)), owner(&owner) {
    if (!instantiate(parent)) return;
    gameObject->setLocalPosition(bornPos);
    initMonoObjectProperty();
    isInit = true;
}

void WeaponBullet::onUpdate(float delta) {
    if (!gameObject || !living(owner)) return;
    attackTimer += delta;
    if (attackTimer < AttackInterval) return;
    const BattleObject* enemy = battle().getNearestEnemyByRadius(position(), team, AttackRange);
    // The timer is not reset here, so a loaded weapon fires in the first update that finds an
    // enemy within AttackRange.
    if (!enemy) return;

    battle().spawn<BulletPlayer>(battle().bulletArray, *owner, position(),
                                 (enemy->position() - position()).normalized(), "Prefabs/Game/Bullets/BulletPlayer");
    attackTimer = 0;
}

}  // namespace wren
