/*
 * Settles a strike from the stats of both sides: the defender's dodge first, then the attacker's
 * critical, then the damage. A dodge returns at once, without a critical roll.
 */
#include "battle/hurt_system.h"

#include "battle/battle_object.h"
#include "core/game_const.h"
#include "util/common_util.h"

namespace wren::HurtSystem {
namespace {

bool roll(const BigInt& chance) {
    return chance > 0 && CommonUtil::Random() <= chance;
}

}  // namespace

HurtResult calcAttackDamage(const BattleObject& attacker, const BattleObject& defender, float damageRate) {
    if (calcDodge(attacker, defender)) return {.isDodge = true};

    const bool isCritical = calcCriticalRatio(attacker, defender);
    const float criticalFactor = isCritical ? attacker.getCriticalDamage() / GameConst::FullRate + 1 : 1;
    // A negative bonus counts as zero. With half of FullRate as critical damage and a fifth as
    // final damage, a critical has the factor 1.5 * 1.2 = 1.8 at a damageRate of 1.
    const float finalFactor = std::max(attacker.getFinalDamage(), 0.F) / GameConst::FullRate + 1;
    // Armour never stops a strike entirely: 50 attack against 80 armour still gives a base of 1.
    const BigInt base = std::max<BigInt>(attacker.getAttackPoint() - defender.getArmorPoint(), 1);
    return {.damageValue = CommonUtil::EnhanceMult(base, criticalFactor * damageRate * finalFactor),
            .isCritical = isCritical};
}

bool calcDodge(const BattleObject& /*attacker*/, const BattleObject& defender) {
    return roll(defender.getDodgePoint());
}

bool calcCriticalRatio(const BattleObject& attacker, const BattleObject& /*defender*/) {
    return roll(attacker.getCriticalRate());
}

}  // namespace wren::HurtSystem
