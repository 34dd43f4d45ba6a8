// A unit of one of the player's heroes. It walks up to the great monster, strikes once, pays its coins and dies.
#pragma once

#include "battle/battle_object.h"
#include "battle/monster_property.h"

namespace wren {

class Image;

class MonsterObject : public BattleObject {
public:
    enum class State { approach = 1, windUp, strike, skill1, skill2 };

    MonsterObject(Node& parent, Vec3 bornPos, int monsterConfigId, const MonsterProperty& property, int heroCount);

    // The id of its hero.
    const int monsterConfigId;
    // In units a second.
    const float moveSpeed;
    State state = State::approach;
    bool isBoss = false;

    void onUpdate(float delta) override;
    virtual void attack();
    virtual void useSkill1() {}
    virtual void useSkill2() {}
    virtual void prepareUseSkill1() { enter(State::windUp); }

protected:
    void enter(State next);

private:
    void OnCreateComplete(Vec3 bornPos, const MonsterProperty& property, int heroCount);
    void initProperty(const MonsterProperty& property);
    void onHealthChange() override { drawHealthBar(); }
    // Gives where the unit then stands.
    Vec3 approach(Vec3 own, Vec3 targetPos, float delta);

    Handle<Image> renderer;
    float attackTimer = 0;
    float skill1Timer = 0;
    float skill2Timer = 0;
};

// Shoots instead of striking, pays nothing and lives on. All its stats are zero.
class MonsterBoss2001 : public MonsterObject {
public:
    static constexpr int Id = 2001;

    MonsterBoss2001(Node& parent, Vec3 bornPos, int monsterConfigId);

    void attack() override;
};

}  // namespace wren
