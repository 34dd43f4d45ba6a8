/*
 * Builds the display lines from a table row and the companion's levels. The owned and worn lines
 * differ in the pair of rates that they pass to shownEffect, whose result FormatNumberPercent then
 * prints.
 */
#include "screens/effect_texts.h"

#include "config/string_manager.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

// Level 0 is worked out as level 1. The advance level is applied afterwards, just as it was passed
// in.
BigInt shownEffect(int rate, int levelRate, int level, int advanceLevel) {
    return refinedEffect(effectAtLevel(rate, levelRate, std::max(level, 1)), advanceLevel);
}

}  // namespace

std::string ownedEffectText(const Collectible& row, int level, int advanceLevel) {
    const BigInt effect = shownEffect(row.normal_rate, row.normal_level_rate, level, advanceLevel);
    return "拥有效果：全体攻击提高 " + CommonUtil::FormatNumberPercent(effect, 2);
}

std::string wornEffectPercent(const WornCollectible& row, int level, int advanceLevel) {
    return CommonUtil::FormatNumberPercent(shownEffect(row.wear_rate, row.wear_level_rate, level, advanceLevel), 2);
}

std::string wornWeaponEffectText(const WornCollectible& row, int level, int advanceLevel) {
    return "穿戴效果：穿戴者攻击提高 " + wornEffectPercent(row, level, advanceLevel);
}

std::string totalEffectText(const BigInt& total) {
    return "累积拥有效果：全体攻击提高 " + CommonUtil::FormatNumberPercent(total, 2);
}

// Prints the level as it is: at level 0 the name says Lv0 beside an effect worked out for level 1.
std::string nameWithLevel(const Collectible& row, int level) {
    return row.name + " Lv" + std::to_string(level);
}

std::string propertyText(const Property& property) {
    return fmt::format("[{0}] {1}", StringManager::GetPropertyString(property.id),
                       StringManager::GetPropertyValueStr(property));
}

}  // namespace wren
