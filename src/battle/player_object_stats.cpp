// The great monster's stats and spells, all of which follow from the player's overall properties.
#include "battle/battle_module.h"
#include "battle/player_object.h"
#include "battle/spells.h"
#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

namespace Id = BattleProperty;

constexpr int PlainAttackId = 1;
// The floor for spell cooldowns, which keeps a large speed bonus from bringing them to zero or
// below.
constexpr float ShortestCooldown = 0.01F;

// Read from the player at each call and not kept here, so a changed property counts from the next
// call on.
BigInt property(int id) {
    return player().getPropertyValue(id);
}

// The element's attack rate and the global one are added first and give one factor together. The
// element's own property is a second factor that multiplies it, so the order of adding and
// multiplying matters.
float spellRate(int attackRateId, int elementId) {
    return summedBonusFactor(property(attackRateId) + property(Id::global_skill_attack)) *
           bonusFactor(property(elementId));
}

// In thousandths of a second, which getSkillCd takes off the cooldown. A higher value therefore
// means a shorter wait.
float spellSpeed(int id) {
    return (property(id) + property(Id::global_skill_speed)).toFloat();
}

// The one added is the cast that a spell has without any bonus; with 2 from its own property and 1
// from the global one it is cast 4 times.
std::int64_t spellCount(int id) {
    return (property(id) + property(Id::global_skill_count) + 1).toInt64();
}

// Gives every spell class a function of the same signature, so that the table of elements can hold
// them side by side.
template <class Spell>
void cast(BattleObject& caster, const BattleObject& victim) {
    battle().spawn<Spell>(battle().skillArray, caster, victim);
}

// What sets one element apart from another. The members point to virtual getters of BattleObject,
// so a call through them reaches the overrides of PlayerObject.
struct Element {
    float (BattleObject::*speed)() const;
    std::int64_t (BattleObject::*count)() const;
    void (*cast)(BattleObject& caster, const BattleObject& victim);
};

// Null for a skill that is not an elemental spell, the plain attack included. A new element needs
// a row here, or useSkill ignores it and getSkillCd gives it no speed bonus.
const Element* elementOf(int skillId) {
    static const OrderedMap<int, Element> elements{
        {SkillFeng::Id, {&BattleObject::getSkillFengSpeed, &BattleObject::getSkillFengCount, cast<SkillFeng>}},
        {SkillFireBall::Id, {&BattleObject::getSkillHuoSpeed, &BattleObject::getSkillHuoCount, cast<SkillFireBall>}},
        {SkillIce::Id, {&BattleObject::getSkillBingSpeed, &BattleObject::getSkillBingCount, cast<SkillIce>}},
        {SkillThor::Id, {&BattleObject::getSkillLeiSpeed, &BattleObject::getSkillLeiCount, cast<SkillThor>}},
    };
    return elements.find(skillId);
}

}  // namespace

void PlayerObject::useSkill(int skillId) {
    const Element* element = elementOf(skillId);
    if (!element) return;
    // The victim is drawn anew for each cast, so several casts may hit different units or the same
    // one twice. A pass that finds no enemy still counts, which lets the loop end on an empty
    // field.
    for (std::int64_t done = 0; done < (this->*element->count)(); ++done)
        if (const BattleObject* victim = battle().getRandomEnemy(team)) element->cast(*this, *victim);
}

// The plain attack leaves early and so gets neither the bonus nor the floor applied here. For a
// spell, a row of 3000 with a speed of 400 gives 3 - 0.4 = 2.6 seconds, and with a speed of 3500
// the -0.5 is raised to 0.01.
float PlayerObject::getSkillCd(int skillId) const {
    if (skillId == PlainAttackId) return getAttackInterval();
    const MstSkill* row = master().getSkill(skillId);
    // The table holds thousandths of a second. A skill without a row counts as one second.
    float seconds = row ? static_cast<float>(row->cd) / 1000 : 1;
    if (const Element* element = elementOf(skillId)) seconds -= (this->*element->speed)() / 1000;
    return std::max(seconds, ShortestCooldown);
}

// clang-format off
BigInt PlayerObject::getAttackPoint() const { return property(Id::attack_point); }
BigInt PlayerObject::getArmorPoint() const { return property(Id::armor_point); }
BigInt PlayerObject::getCriticalRate() const { return property(Id::critical_rate); }
float PlayerObject::getCriticalDamage() const { return property(Id::critical_damage).toFloat(); }
float PlayerObject::getFinalDamage() const { return property(Id::final_damage).toFloat(); }
float PlayerObject::getAttackSpeed() const { return property(Id::attack_speed).toFloat(); }
BigInt PlayerObject::getDodgePoint() const { return property(Id::dodge_point); }
float PlayerObject::getVampirePoint() const { return property(Id::vampire_point).toFloat(); }
float PlayerObject::getHealRate() const { return property(Id::heal_rate).toFloat(); }

// Both ids in a call must belong to the same element: the first is its attack rate, the second its
// own bonus.
float PlayerObject::getSkillFeng() const { return spellRate(Id::feng_attack_rate, Id::skill_feng); }
float PlayerObject::getSkillHuo() const { return spellRate(Id::huo_attack_rate, Id::skill_huo); }
float PlayerObject::getSkillBing() const { return spellRate(Id::bing_attack_rate, Id::skill_bing); }
float PlayerObject::getSkillLei() const { return spellRate(Id::lei_attack_rate, Id::skill_lei); }
float PlayerObject::getSkillFengSpeed() const { return spellSpeed(Id::feng_attack_speed); }
float PlayerObject::getSkillHuoSpeed() const { return spellSpeed(Id::huo_attack_speed); }
float PlayerObject::getSkillBingSpeed() const { return spellSpeed(Id::bing_attack_speed); }
float PlayerObject::getSkillLeiSpeed() const { return spellSpeed(Id::lei_attack_speed); }
std::int64_t PlayerObject::getSkillFengCount() const { return spellCount(Id::feng_attack_count); }
std::int64_t PlayerObject::getSkillHuoCount() const { return spellCount(Id::huo_attack_count); }
std::int64_t PlayerObject::getSkillBingCount() const { return spellCount(Id::bing_attack_count); }
std::int64_t PlayerObject::getSkillLeiCount() const { return spellCount(Id::lei_attack_count); }

// The bare property, without the one that the spell and sword counts add.
std::int64_t PlayerObject::getAttackCount() { return property(Id::attack_count).toInt64(); }
std::int64_t PlayerObject::getSwordCount() { return (property(Id::sword_count) + 1).toInt64(); }
// Draws again at each call, so a caller that needs a single answer for one cast must keep it.
bool PlayerObject::canDoubleSkill() { return CommonUtil::Random() <= property(Id::skill_double_rate); }
// clang-format on

}  // namespace wren
