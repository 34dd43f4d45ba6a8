// A hero's unlocking, levels, rebirths and stars. Its chips are the item with its id.
#include "player/rules/rule_kit.h"

namespace wren {

bool PlyPlayer::unlockHero(int id) {
    const MstHero* row = master().getHero(id);
    // An owned hero is turned away before the charge, so no chips are spent twice on it.
    if (!row || hero_array.contains(id)) return false;
    if (!charge({Cost::items(id, row->unlock_need_chip)})) return false;

    hero_array.add(id, PlyHero::Create(id, 1));
    return commitGrowth();
}

// Buys up to count levels, or as many as the coins cover, with a single charge. A count of zero or
// less buys nothing.
bool PlyPlayer::buyHero(int id, int count) {
    const MstHero* row = master().getHero(id);
    PlyHero* hero = hero_array.find(id);
    if (!row || !hero) return false;
    if (hero->level >= row->level_limit) return refuse(Refusal::AtMaxLevel);

    int reached = hero->level;
    BigInt total;
    for (; reached < row->level_limit && reached - hero->level < count; ++reached) {
        // Each level is priced by the level it leads to and by the rebirths so far.
        const BigInt price = heroLevelPrice(reached + 1, row->base_upgrade_coin, hero->reborn_level);
        // With 250 coins and prices of 100, 120 and 140, two levels are bought for 220.
        if (coin < total + price) break;
        total += price;
    }
    if (reached == hero->level || !charge({Cost::coins(total)})) return false;

    hero->level = reached;
    return commitGrowth();
}

// Costs no items, but the hero must stand at its level limit and falls back to level 1. In return
// addHeroes doubles its attack for each rebirth.
bool PlyPlayer::rebornHero(int id) {
    const MstHero* row = master().getHero(id);
    PlyHero* hero = hero_array.find(id);
    if (!row || !hero) return false;
    if (hero->level < row->level_limit) return refuse(fmt::format("该操作需达到{0}级", row->level_limit));
    if (hero->reborn_level >= row->reborn_limit) return refuse(Refusal::AtMaxLevel);

    hero->level = 1;
    ++hero->reborn_level;
    return commitGrowth();
}

bool PlyPlayer::upgradeHeroStar(int id) {
    const MstHero* row = master().getHero(id);
    PlyHero* hero = hero_array.find(id);
    if (!row || !hero) return false;
    if (hero->star >= row->star_limit) return refuse(Refusal::AtMaxLevel);
    // The price grows with the stars: at star_need_chip 10, going from two stars to three takes 30
    // chips.
    if (!charge({Cost::items(id, BigInt(row->star_need_chip) * (hero->star + 1))})) return false;

    ++hero->star;
    return commitGrowth();
}

// Gives 1 if there are no heroes.
int PlyPlayer::getMaxHeroId() const {
    int highest = 1;
    for (const auto& [id, hero] : hero_array) highest = std::max(highest, id);
    return highest;
}

}  // namespace wren
