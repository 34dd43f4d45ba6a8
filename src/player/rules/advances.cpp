// A hero's awakening and the refining of ancient weapons and animals, each level dearer than the last by a fixed rate.
#include "core/game_const.h"
#include "player/rules/rule_kit.h"

namespace wren {

BigInt PlyPlayer::calBuyHeroNeedCoin(int nowLevel, int count, const BigInt& coin, float rate) {
    // The closed sum of a geometric series, one power of the rate per level bought. From level 2,
    // 3 levels at rate 2 give (32 - 4) / 1 = 28, which is 4 + 8 + 16. The rate must not be 1, or
    // this divides by zero.
    const float sumOfPowers = (power(rate, std::int64_t{nowLevel} + count) - power(rate, nowLevel)) / (rate - 1);
    return CommonUtil::EnhanceMult(coin, sumOfPowers);
}

bool PlyPlayer::advance(auto* record, const auto* row, int count) {
    if (!row || !record) return false;
    const int cap = record->MaxAdvanceLevel;
    // Cuts the request to the levels left, so only those are priced: a hero at 395 of 400 who asks
    // for 10 pays for 5. At the cap nothing remains, and the next line refuses.
    count = std::min(count, capped(std::int64_t{cap} - record->advance_level));
    if (count <= 0) return refuse(fmt::format("最大等级{0}级", cap));
    const BigInt price =
        calBuyHeroNeedCoin(record->advance_level, count, row->advance_coin, GameConst::HeroAdvanceRate);
    if (!charge({Cost::coins(price)})) return false;

    record->advance_level += count;
    return commitGrowth();
}

bool PlyPlayer::advanceHero(int id, int count) {
    return advance(hero_array.find(id), master().getHero(id), count);
}

bool PlyPlayer::advanceAncientWeapon(int id, int count) {
    return advance(ancient_weapon_array.find(id), master().getAncientWeapon(id), count);
}

bool PlyPlayer::advanceAnimal(int id, int count) {
    return advance(animal_array.find(id), master().getAnimal(id), count);
}

}  // namespace wren
