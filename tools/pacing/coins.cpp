// The greedy spending of coins. Gains are estimates; the rules alone decide what is paid and what comes of it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "config/master_manager.h"
#include "core/game_const.h"
#include "pacing/choices.h"
#include "player/data_manager.h"
#include "player/formulas.h"

namespace wren {
namespace {

constexpr int LevelsAPress = 10;
// The companion screens offer refinement from this level on.
constexpr int RefinableLevel = 7;

// The best of the purchases that it is shown.
class Bargain {
public:
    // Keeps the offer with the most gain per coin: 50 for 100 coins beats 300 for 1000. Offers
    // beyond the player's coins are dropped, a gain must be above zero, and the first of equals
    // stays. Nothing is paid until take().
    void consider(double gain, const BigInt& price, std::function<bool()> buy) {
        const double ratio = gain / price.toDouble();
        if (price > player().coin || ratio <= ratio_) return;
        ratio_ = ratio;
        buy_ = std::move(buy);
    }
    // False both when no offer was kept and when the rules refuse the purchase; either ends the
    // spending.
    bool take() const { return buy_ && buy_(); }

private:
    double ratio_ = 0;
    std::function<bool()> buy_;
};

// Before any bonus in ten-thousandths.
double bareAttack(const PlyHero& hero) {
    // Each rebirth doubles the attack and each star adds a twentieth: base 3 at level 10 with two
    // rebirths and four stars gives 4 * 10 * 3 * 1.2 = 144.
    return std::exp2(hero.reborn_level) * hero.level * master().getHero(hero.id)->base_attack * (1 + 0.05 * hero.star);
}

BigInt nextAdvancePrice(int level, const BigInt& basePrice) {
    return PlyPlayer::calBuyHeroNeedCoin(level, 1, basePrice, GameConst::HeroAdvanceRate);
}

// Offers a level or, at the level limit, a rebirth, and besides that an awakening while one is
// left.
void considerHero(Bargain& bargain, const PlyHero& hero, double bareTotal) {
    const int id = hero.id;
    const MstHero& row = *master().getHero(id);
    const double attack = player().getHeroPropertyValue(id, BattleProperty::attack_point).toDouble();
    if (hero.level < row.level_limit) {
        // Attack is taken to grow evenly with level, so one level adds attack / level. Gain and
        // price are both for a single level, although the purchase asks for ten.
        bargain.consider(attack / hero.level, heroLevelPrice(hero.level + 1, row.base_upgrade_coin, hero.reborn_level),
                         [id] { return player().buyHero(id, LevelsAPress); });
    } else if (hero.reborn_level < row.reborn_limit) {
        // A rebirth waits for the coins to climb straight back to one and a half times the attack.
        const int level = row.level_limit * 3 / 4;
        // With a limit of 100 the target is level 75, where doubled attack makes 2 * 0.75 = 1.5
        // times the old. The climb is priced as an evenly rising series: the price of level 75
        // times 76 / 2. Buying level - 1 levels counts on a restart at level 1.
        const BigInt climb = heroLevelPrice(level, row.base_upgrade_coin, hero.reborn_level + 1) * (level + 1) / 2;
        bargain.consider(attack / 2, climb,
                         [id, level] { return player().rebornHero(id) && player().buyHero(id, level - 1); });
    }
    if (hero.advance_level < PlyHero::MaxAdvanceLevel)
        bargain.consider(
            (bareTotal * row.advance_rate + bareAttack(hero) * row.advance_wear_rate) / GameConst::FullRate,
            nextAdvancePrice(hero.advance_level, row.advance_coin), [id] { return player().advanceHero(id, 1); });
}

// The member pointer lets weapons and animals share this code. The purchase copies its id, because
// it runs after the loop variable is gone.
void considerRefining(Bargain& bargain, const auto& owned, const auto& rows, bool (PlyPlayer::*refine)(int, int),
                      double bareTotal) {
    for (const auto& [id, record] : owned) {
        if (record.level < RefinableLevel || record.advance_level >= RefinedRecord::MaxAdvanceLevel) continue;
        const auto& row = *rows.find(id);
        const auto effect = static_cast<double>(effectAtLevel(row.normal_rate, row.normal_level_rate, record.level));
        // One refinement is estimated to add a hundredth of the companion's effect, applied to the
        // bare attack of all heroes together.
        bargain.consider(bareTotal * effect / 100 / GameConst::FullRate,
                         nextAdvancePrice(record.advance_level, row.advance_coin),
                         [refine, id = id] { return (player().*refine)(id, 1); });
    }
}

bool buyBestBargain() {
    const PlyPlayer& me = player();
    // The total has to be complete before the first offer, since awakenings and refinements are
    // valued as shares of it. It is built anew for every purchase, because each one can shift
    // attack, prices and coins.
    double bareTotal = 0;
    for (const auto& [id, hero] : me.hero_array) bareTotal += bareAttack(hero);

    Bargain bargain;
    for (const auto& [id, hero] : me.hero_array) considerHero(bargain, hero, bareTotal);
    considerRefining(bargain, me.ancient_weapon_array, master().MstAncientWeaponDict, &PlyPlayer::advanceAncientWeapon,
                     bareTotal);
    considerRefining(bargain, me.animal_array, master().MstAnimalDict, &PlyPlayer::advanceAnimal, bareTotal);
    return bargain.take();
}

}  // namespace

void spendCoins() {
    while (buyBestBargain()) {
    }
}

}  // namespace wren
