#include "screens/growth/effect_texts.h"

#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

// One that is not owned yet shows what its first level will give.
std::string percentAt(int rate, int levelRate, int level, int advanceLevel) {
    return CommonUtil::FormatNumberPercent(
        refinedEffect(effectAtLevel(rate, levelRate, std::max(level, 1)), advanceLevel), 2);
}

}  // namespace

std::string ownedEffectText(const Collectible& row, int level, int advanceLevel) {
    return "拥有效果：全体攻击提高 " + percentAt(row.normal_rate, row.normal_level_rate, level, advanceLevel);
}

std::string wornWeaponEffectText(const WornCollectible& row, int level, int advanceLevel) {
    return "穿戴效果：穿戴者攻击提高 " + percentAt(row.wear_rate, row.wear_level_rate, level, advanceLevel);
}

}  // namespace wren
