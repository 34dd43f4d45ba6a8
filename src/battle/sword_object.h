// The sword spirit. It rests beside its owner, darts from enemy to enemy, and flies back. Whoever holds it updates it.
#pragma once

#include "battle/battle_object.h"

namespace wren {

class SwordObject : public BattleObject {
public:
    enum class State { rest, attacking, returning };

    // `bornPos` is where it rests, in the world. It does nothing until it is shown.
    SwordObject(Node& parent, BattleObject& owner, Vec3 bornPos, std::string path);

    State swordState = State::rest;

    void show() { setHidden(false); }
    void hide() { setHidden(true); }
    void onUpdate(float delta) override;
    void backToPlayer() { swordState = State::returning; }

    // The rest between two sorties.
    float getAttackInterval() const override;
    static float getAttackRate();

private:
    void setHidden(bool hidden);
    void rest(float delta);
    void chase(float delta);
    // One step of a flight. True if it ends within reach of the goal.
    bool flyTowards(Vec3 goal, float length);
    void settle();

    Handle<BattleObject> owner;
    Vec3 leftBornPos;
    bool isHide = true;
    float attackTimer = 0;
    // The time and the strikes of this sortie.
    float moveTimer = 0;
    int attackCount = 0;
};

}  // namespace wren
