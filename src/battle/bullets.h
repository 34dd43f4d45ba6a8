// Projectiles that fly straight, and strike each enemy that they pass once, with their owner's stats.
#pragma once

#include <set>

#include "battle/battle_object.h"
#include "core/interval_timer.h"

namespace wren {

class BulletObject : public BattleObject {
public:
    // `moveDir` has a length of 1.
    BulletObject(Node& parent, BattleObject& owner, Vec3 bornPos, Vec3 moveDir, std::string path);

    void onUpdate(float delta) override;
    // Without a puff.
    void onDeath() override { isDead = true; }

protected:
    virtual void afterAttack() {}
    virtual float getDamageRate() const { return 1; }

    // In units a second.
    float moveSpeed = 8;

private:
    void strike();

    Handle<BattleObject> owner;
    Vec3 moveDir;
    std::set<std::int64_t> attackedEnemyDict;
    IntervalTimer deadTimer{3};
    IntervalTimer checkAttackTimer{0.05F};
};

// Of the great monster's side. It pierces.
class BulletPlayer : public BulletObject {
public:
    BulletPlayer(Node& parent, BattleObject& owner, Vec3 bornPos, Vec3 moveDir, std::string path);

private:
    float getDamageRate() const override;
};

// The boss's. It ends at its first hit.
class BulletMonster : public BulletObject {
public:
    using BulletObject::BulletObject;

private:
    void afterAttack() override { onDeath(); }
};

}  // namespace wren
