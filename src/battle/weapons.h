// Weapons that are mounted on an owner. Whoever holds one updates it.
#pragma once

#include "battle/battle_object.h"

namespace wren {

class WeaponObject : public BattleObject {
public:
    // `bornPos` is relative to the parent.
    WeaponObject(Node& parent, BattleObject& owner, Vec3 bornPos, std::string path);

protected:
    Handle<BattleObject> owner;
};

// Fires a bullet at the nearest enemy once a second, and holds its shot while there is none.
class WeaponBullet : public WeaponObject {
public:
    using WeaponObject::WeaponObject;

    void onUpdate(float delta) override;

private:
    float attackTimer = 0;
};

}  // namespace wren
