// The four elemental spells. Each strikes every enemy around the spot where its target stood at the casting.
#pragma once

#include "battle/battle_object.h"
#include "core/interval_timer.h"

namespace wren {

class SkillObject : public BattleObject {
public:
    // Without a puff.
    void onDeath() override { isDead = true; }

protected:
    // The caster's rate for the spell's element.
    using Rate = float (BattleObject::*)() const;

    SkillObject(BattleObject& owner, const BattleObject& victim, std::string skillPath, Rate rate, float lifeTime);

    // Ends the spell when its time is up or its caster has died.
    void age(float delta);
    // False if its layout is missing.
    bool appear(Node& parent, Vec3 place);
    void strike();

    const Vec3 targetPos;
    float lifeTimer = 0;

private:
    Handle<BattleObject> owner;
    Rate rate;
    float lifeTime;
};

// Bursts on the spot almost at once.
class BurstSpell : public SkillObject {
public:
    static constexpr const char* yujingPath = "Prefabs/Game/SkillForward";

    // A warning marker from the pool, if the caster has set one on the spot. The burst returns it.
    Handle<Node> skillForwardGo;

    void initSkillForward(Node& /*parent*/) { OnSkillForwardCreateComplete(); }
    void OnSkillForwardCreateComplete() { isInit = true; }
    void onUpdate(float delta) override;

protected:
    BurstSpell(Node& parent, BattleObject& owner, const BattleObject& victim, std::string skillPath, Rate rate,
               float lifeTime);

private:
    Handle<Node> parent;
    bool attackState = false;
};

struct SkillFeng : BurstSpell {
    static constexpr int Id = 11001;
    SkillFeng(Node& parent, BattleObject& owner, const BattleObject& victim)
        : BurstSpell(parent, owner, victim, "Prefabs/Game/Bullets/SkillFeng", &BattleObject::getSkillFeng, 0.5F) {}
};

struct SkillIce : BurstSpell {
    static constexpr int Id = 11003;
    SkillIce(Node& parent, BattleObject& owner, const BattleObject& victim)
        : BurstSpell(parent, owner, victim, "Prefabs/Game/Bullets/SkillIce", &BattleObject::getSkillBing, 0.3F) {}
};

struct SkillThor : BurstSpell {
    static constexpr int Id = 11004;
    SkillThor(Node& parent, BattleObject& owner, const BattleObject& victim)
        : BurstSpell(parent, owner, victim, "Prefabs/Game/Bullets/SkillThor", &BattleObject::getSkillLei, 0.3F) {}
};

// Falls in from the upper right, and bursts shortly after it lands.
class SkillFireBall : public SkillObject {
public:
    static constexpr int Id = 11002;
    SkillFireBall(Node& parent, BattleObject& owner, const BattleObject& victim);

    void onUpdate(float delta) override;

private:
    void fall(float delta);

    bool hasLanded = false;
    IntervalTimer attackTimer{0.2F};
};

}  // namespace wren
