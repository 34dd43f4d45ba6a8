/*
 * Replaces the battle by a queue of strikes sorted by the moment they land. Each second sends the
 * taps, lands what is due on the player's current monster, then sends one unit for each hero.
 * Damage and coins go straight to the global player, whose heroes in turn set the size of the next
 * strikes.
 */
#include "pacing/strikes.h"

#include <cmath>

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "player/drop_module.h"
#include "player/formulas.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr int TapHeroId = 1;

// Random draws whole numbers, so bounds are given a hundredfold: 900 and 1200 stand for 9 and 12.
double hundredths(int low, int high) {
    return CommonUtil::Random(low, high) / 100.0;
}

// A unit comes from a side or from below, walks into reach, winds up and swings.
double secondsToStrike() {
    constexpr double MonsterY = 2.5;
    constexpr double Reach = 3;
    constexpr double Swing = 0.05;
    const bool isFromBelow = CommonUtil::Random(1, 3) == 1;
    const double x = isFromBelow ? hundredths(-600, 600) : hundredths(900, 1200);
    const double y = isFromBelow ? hundredths(-1800, -1500) : hundredths(-900, 100);
    // The walk ends at the edge of the reach. From x 10 and y -5 the distance is 12.5, so at speed
    // 10 it takes 9.5 / 10 = 0.95 seconds; a wind-up of 0.3 and the swing make 1.3.
    const double walk = (std::hypot(x, y - MonsterY) - Reach) / hundredths(800, 1200);
    return walk + hundredths(20, 50) + Swing;
}

BigInt attackOf(int heroId) {
    return player().getHeroPropertyValue(heroId, BattleProperty::attack_point);
}

BigInt coinsOf(int heroId) {
    return CommonUtil::EnhanceMult(attackOf(heroId),
                                   bonusFactor(player().getHeroPropertyValue(heroId, BattleProperty::coin_rate)));
}

}  // namespace

void Strikes::send(Strike strike) {
    // Damage and coins were fixed by the caller, so later upgrades do not change a unit under way.
    underWay_.emplace(now_ + secondsToStrike(), std::move(strike));
}

void Strikes::runSecond(int taps) {
    PlyPlayer& me = player();
    // A tap's rare critical hit adds half a percent on average, and is left out.
    const BigInt& tapAttack = master().getHero(TapHeroId)->attack_point;
    for (int tap = 0; tap < taps; ++tap) send({tapAttack, tapAttack});

    // The clock moves once, in the loop's first clause. The earliest strike is always at the
    // front, and it is erased only after the body, which still refers to it.
    for (++now_; !underWay_.empty() && underWay_.begin()->first <= now_; underWay_.erase(underWay_.begin())) {
        const Strike& strike = underWay_.begin()->second;
        me.now_health -= strike.damage;
        // Damage beyond the monster's health is lost: 100 against 30 brings the next monster at
        // full health. The coins are paid whether or not the strike kills.
        if (me.now_health <= 0) {
            me.advanceMapLevel();
            me.now_health = me.getMonsterMaxHealth();
        }
        DropModule::dropOne(GainItemType::item, ItemConfigId::coin, strike.coins);
    }

    for (const auto& [id, hero] : me.hero_array) {
        // Sent after the clock has moved and the due strikes have landed, so these units land in
        // the next second at the earliest.
        send({attackOf(id), coinsOf(id)});
        me.addMonsterRecord(id, hero.star + 1);
    }
}

// Every hero sends one unit a second, so the coins of one strike each make the rate. Taps are not
// counted.
BigInt coinsASecond() {
    BigInt sum;
    for (const auto& [id, hero] : player().hero_array) sum += coinsOf(id);
    return sum;
}

}  // namespace wren
