// Whatever takes part in a fight: its side, its stats, and how it takes a strike.
#pragma once

#include "battle/battle_element.h"
#include "platform/big_int.h"

namespace wren {

namespace Team {
enum : int {
    none = 0,
    greatMonster = 1,
    heroes = 2,
};
}

// Tags a scene object with what BattleModule::getBattleObject needs to find its battle object.
class MonoObjectProperty : public Component {
public:
    using Component::Component;

    std::int64_t id = 0;
    int type = 0;
    int team = 0;

    void init(std::int64_t objectId, int objectType, int objectTeam) {
        id = objectId;
        type = objectType;
        team = objectTeam;
    }
};

// Rates and chances are in ten-thousandths.
class BattleObject : public BattleElement {
public:
    BattleObject(int type, int team, std::string path) : BattleElement(std::move(path)), type(type), team(team) {}

    // A BattleObjectType.
    const int type;
    const int team;
    Handle<BattleObject> target;

    BigInt attack_point;
    BigInt armor_point;
    BigInt critical_rate;
    BigInt critical_damage;
    BigInt final_damage;
    BigInt attack_speed;
    // In milliseconds.
    BigInt attack_interval = 1000;
    BigInt dodge_point;
    BigInt vampire_point;
    BigInt heal_rate;
    // The rates of the wind, fire, ice and thunder spells.
    BigInt skill_feng, skill_huo, skill_bing, skill_lei;

    const BigInt& getHealthPoint() const { return health_point; }
    const BigInt& getMaxHealthPoint() const { return max_health_point; }
    virtual void setHealthPoint(const BigInt& value) { health_point = value; }
    void setMaxHealthPoint(const BigInt& value) { max_health_point = value; }

    virtual BigInt getAttackPoint() const { return attack_point; }
    virtual BigInt getArmorPoint() const { return armor_point; }
    virtual BigInt getCriticalRate() const { return critical_rate; }
    virtual float getCriticalDamage() const { return critical_damage.toFloat(); }
    virtual float getFinalDamage() const { return final_damage.toFloat(); }
    virtual float getAttackSpeed() const { return attack_speed.toFloat(); }
    // In seconds.
    virtual float getAttackInterval() const;
    virtual BigInt getDodgePoint() const { return dodge_point; }
    virtual float getVampirePoint() const { return vampire_point.toFloat(); }
    virtual float getHealRate() const { return heal_rate.toFloat(); }

    virtual float getSkillFeng() const { return skill_feng.toFloat(); }
    virtual float getSkillHuo() const { return skill_huo.toFloat(); }
    virtual float getSkillBing() const { return skill_bing.toFloat(); }
    virtual float getSkillLei() const { return skill_lei.toFloat(); }
    // Milliseconds off the spell's cooldown.
    virtual float getSkillFengSpeed() const { return 0; }
    virtual float getSkillHuoSpeed() const { return 0; }
    virtual float getSkillBingSpeed() const { return 0; }
    virtual float getSkillLeiSpeed() const { return 0; }
    // Spells to a cast.
    virtual std::int64_t getSkillFengCount() const { return 0; }
    virtual std::int64_t getSkillHuoCount() const { return 0; }
    virtual std::int64_t getSkillBingCount() const { return 0; }
    virtual std::int64_t getSkillLeiCount() const { return 0; }

    virtual bool canBeTarget() const { return isInit && !isDead; }
    virtual void onAttackHurt(BattleObject* attacker, bool showText, float damageRate);
    virtual void onDamage(const BigInt& damageValue, bool isCritical, BattleObject* attacker, bool showText);
    virtual void onDamageHpEvent(const BigInt& damageValue, bool isCritical, BattleObject* attacker, bool showText);
    virtual void onHeal(const BigInt& healValue);
    // Dies once, in a puff.
    void onDeath() override;

protected:
    void initMonoObjectProperty();
    void findHealthBar() { healthBarTransform = gameObject->find("HealthBar/Health"); }
    // False if there is no bar to draw.
    bool drawHealthBar();
    // Moves the scene object, and turns its top the way that it goes.
    void fly(Vec3 direction, float length);

    // Stores the health, cut to the maximum.
    virtual void hpChange(const BigInt& curHealthPoint);
    virtual void onHealthChange() {}
    virtual void onDodge() {}
    virtual void onCritical() {}
    virtual void onNoCritical() {}
    virtual void createDodgeText();
    virtual void createDamageText(const BigInt& damageValue, bool isCritical);

private:
    template <class Kind>
    void createText(const auto&... arguments);

    BigInt health_point = 1;
    BigInt max_health_point = 1;
    Handle<Node> healthBarTransform;
};

// None once the object has died or is gone.
inline BattleObject* living(const Handle<BattleObject>& object) {
    return object && !object->isDead ? object.get() : nullptr;
}

}  // namespace wren
