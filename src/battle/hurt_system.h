// Rolls a strike. A chance of nothing draws no random number.
#pragma once

#include "platform/big_int.h"

namespace wren {

class BattleObject;

struct HurtResult {
    BigInt damageValue = 1;
    bool isDodge = false;
    bool isCritical = false;
};

namespace HurtSystem {

HurtResult calcAttackDamage(const BattleObject& attacker, const BattleObject& defender, float damageRate);
bool calcDodge(const BattleObject& attacker, const BattleObject& defender);
bool calcCriticalRatio(const BattleObject& attacker, const BattleObject& defender);

}  // namespace HurtSystem
}  // namespace wren
