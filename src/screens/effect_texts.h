// The lines that tell what a companion or a bonus does, the same on every screen that shows it. A companion that is
// not owned yet shows what its first level will give.
#pragma once

#include "config/hero_records.h"

namespace wren {

std::string ownedEffectText(const Collectible& row, int level, int advanceLevel);
std::string wornEffectPercent(const WornCollectible& row, int level, int advanceLevel);
std::string wornWeaponEffectText(const WornCollectible& row, int level, int advanceLevel);
std::string totalEffectText(const BigInt& total);
std::string nameWithLevel(const Collectible& row, int level);

// Such as "[防御] +1.50%".
std::string propertyText(const Property& property);

}  // namespace wren
