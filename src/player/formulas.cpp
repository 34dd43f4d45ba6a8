/*
 * Works out prices, rates and bonuses from the arguments alone. Whole numbers are widened to 64
 * bits before they are added or multiplied. Bonuses go through a float factor and are rounded up,
 * whereas a hero's price is cut down to a whole number.
 */
#include "player/formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_const.h"

namespace wren {

int capped(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

void addCapped(int& counter, std::int64_t amount) {
    // Capping the amount first keeps the 64-bit sum itself from overflowing.
    counter = capped(std::int64_t{counter} + capped(amount));
}

int oneMore(int counter) {
    return capped(std::int64_t{counter} + 1);
}

BigInt roundUp(float value) {
    return BigInt::truncate(std::ceil(value));
}

float power(float base, std::int64_t exponent) {
    return static_cast<float>(std::pow(double{base}, static_cast<double>(exponent)));
}

float bonusFactor(const BigInt& rate) {
    return rate.toFloat() / GameConst::FullRate + 1;
}

float summedBonusFactor(const BigInt& rate) {
    return (rate + BigInt::truncate(GameConst::FullRate)).toFloat() / GameConst::FullRate;
}

BigInt withBonus(std::int64_t amount, int rate) {
    // 101 with a rate of 5000 is 151.5, so 152.
    return roundUp(bonusFactor(rate) * static_cast<float>(amount));
}

BigInt energyBuffCoinRate(int artifactValue) {
    return roundUp(bonusFactor(artifactValue) * GameConst::FullRate);
}

std::int64_t effectAtLevel(int rate, int levelRate, int level) {
    // A rate of 100 with a step of 20 gives 140 at level 3.
    return rate + levelRate * (std::int64_t{level} - 1);
}

float refineFactor(int advanceLevel) {
    constexpr std::int64_t RatePerLevel = 100;
    // Level 3 gives 300 ten-thousandths, a factor of 1.03. Below level 1 there is no bonus.
    return advanceLevel < 1 ? 1 : bonusFactor(advanceLevel * RatePerLevel);
}

BigInt refinedEffect(std::int64_t effect, int advanceLevel) {
    return roundUp(refineFactor(advanceLevel) * static_cast<float>(effect));
}

BigInt heroLevelPrice(int level, int baseUpgradeCoin, int rebornLevel) {
    // Each rebirth multiplies the price by ten, and a negative count is taken as none. Level 5 at
    // a base of 20 after two rebirths costs 100 * 100 = 10000.
    const float rebirthFactor = power(10, std::max(rebornLevel, 0));
    return BigInt::truncate(rebirthFactor * static_cast<float>(std::int64_t{level} * baseUpgradeCoin));
}

BigInt lotteryPrice(int count) {
    constexpr std::int64_t DiamondsPerDraw = 50;
    constexpr int BulkCount = 30;
    const std::int64_t fullPrice = DiamondsPerDraw * count;
    // 29 draws cost 1450, and 30 cost 1350.
    return count < BulkCount ? fullPrice : roundUp(static_cast<float>(fullPrice) * 0.9F);
}

BigInt skillItemIncome(int baseSkillItem, int addSkillItem, int mapLevel) {
    return baseSkillItem + std::int64_t{addSkillItem} * mapLevel;
}

}  // namespace wren
