// The arithmetic that the rules apply and the screens show. Where it takes a float, single precision is meant.
#pragma once

#include <cstdint>

#include "platform/big_int.h"

namespace wren {

// What an artifact's special effect raises.
namespace ArtifactType {
enum : int {
    sign_reward = 1,
    kill_record = 2,
    hook_reward = 3,
    double_advert = 4,
    energy_buff = 5,
};
}

// The nearest value that 32 bits can hold.
int capped(std::int64_t value);
// A counter stops at its limit and never wraps.
void addCapped(int& counter, std::int64_t amount);
int oneMore(int counter);
BigInt roundUp(float value);
// Rounded once, so that every maths library gives the same float.
float power(float base, std::int64_t exponent);

// The factor that a bonus in ten-thousandths stands for: 1.5 for 5000.
float bonusFactor(const BigInt& rate);
// The same, but added up before it is divided, which can differ in the last bit.
float summedBonusFactor(const BigInt& rate);
// The amount with such a bonus, rounded up.
BigInt withBonus(std::int64_t amount, int rate);
// The coin rate that the energy buff adds, given the artifacts' bonus to it.
BigInt energyBuffCoinRate(int artifactValue);

// A companion's effect: its rate at level 1, and a step for every level above.
std::int64_t effectAtLevel(int rate, int levelRate, int level);
float refineFactor(int advanceLevel);
// The effect times the refine factor, rounded up.
BigInt refinedEffect(std::int64_t effect, int advanceLevel);

// The coins that take a hero to this level from the one below.
BigInt heroLevelPrice(int level, int baseUpgradeCoin, int rebornLevel);
// In diamonds, a tenth less from 30 draws on.
BigInt lotteryPrice(int count);
// The skill items that a passed level of a map yields every period.
BigInt skillItemIncome(int baseSkillItem, int addSkillItem, int mapLevel);

}  // namespace wren
