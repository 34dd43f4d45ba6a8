// Upgrade stones: they buy a piece's levels, band by band, and selling the piece gives them back.
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

// The band's levels from `first` to `last`. The k-th level of a band costs base_cost + add_cost x k.
BigInt costOfLevels(const MstEquipUpgrade& band, int first, int last) {
    // BigInt from the first operand on, so that neither the sums nor the products can overflow.
    const BigInt count = BigInt(last) - first + 1;
    // An arithmetic series over the places k. In a band starting at level 11, levels 12 to 14 have
    // places 2 to 4: (12 + 14 - 22 + 2) x 3 / 2 = 9. With base_cost 100 and add_cost 10 they cost
    // 300 + 90 = 390.
    const BigInt sumOfPlaces = (BigInt(first) + last - BigInt(band.min_level) * 2 + 2) * count / 2;
    return count * band.base_cost + sumOfPlaces * band.add_cost;
}

BigInt saleValue(const PlyEquip& equip) {
    const MstEquipBase* base = master().getEquipBase(equip.level, equip.quality);
    const MstEquipUpgrade* band = equip.upgrade_level > 0 ? master().getEquipUpgrade(equip.upgrade_level) : nullptr;
    // base_total_cost stands for the bands below, and the piece's own band is added from its first
    // level up to the level reached.
    const BigInt refund = band ? band->base_total_cost + costOfLevels(*band, band->min_level, equip.upgrade_level) : 0;
    // sell_coin joins the refund in one sum, which sellEquip pays in upgrade stones.
    return refund + (base ? base->sell_coin : 0);
}

// The level that a total of stones reaches.
struct Purchase {
    int level;
    BigInt total;

    // Refuses with a toast if the player's stones do not stretch that far.
    bool extend(int toLevel, const BigInt& cost, int itemId) {
        // Nothing has been charged yet, so the stock must cover the total so far as well as the
        // new cost.
        if (player().getItemCount(itemId) < total + cost) return refuse(Refusal::LacksMaterial);
        level = toLevel;
        total += cost;
        return true;
    }
};

// Adds single levels until no band follows or the stones run out. A refusal only ends the loop;
// what was gathered before it stands.
Purchase levelByLevel(int fromLevel) {
    Purchase purchase{fromLevel, 0};
    while (const MstEquipUpgrade* band = master().getEquipUpgrade(oneMore(purchase.level))) {
        const int next = oneMore(purchase.level);
        if (!purchase.extend(next, costOfLevels(*band, next, next), band->cost_item_id)) break;
    }
    return purchase;
}

// A whole band costs what the one after it counts as spent beyond its own start.
Purchase bandByBand(const MstEquipUpgrade& firstBand, const BigInt& restOfFirstBand) {
    // Begins with the rest of the first band already counted. The caller has checked that the
    // stones cover it.
    Purchase purchase{firstBand.max_level, restOfFirstBand};
    for (int id = firstBand.id + 1;; ++id) {
        const MstEquipUpgrade* band = master().getEquipUpgradeById(id);
        const MstEquipUpgrade* after = master().getEquipUpgradeById(id + 1);
        // A band can be priced this way only if another follows it, so the last band is left to
        // levelByLevel.
        if (!band || !after) return purchase;
        // If the two bands start from totals of 500 and 900, the band between them costs 400.
        const BigInt cost = BigInt(after->base_total_cost) - band->base_total_cost;
        if (!purchase.extend(band->max_level, cost, after->cost_item_id)) return purchase;
    }
}

}  // namespace

// Buys one level. The band is looked up by the level to be reached, so the step into a new band is
// paid at that band's price.
bool PlyPlayer::equipUpgrade(std::int64_t id) {
    PlyEquip* equip = getEquip(id);
    if (!equip) return false;
    const int next = oneMore(equip->upgrade_level);
    const MstEquipUpgrade* band = master().getEquipUpgrade(next);
    if (!band || !charge({Cost::items(band->cost_item_id, costOfLevels(*band, next, next))})) return false;

    equip->upgrade_level = next;
    return commitGrowth();
}

// Buys as many levels as the stones allow in two passes: whole bands first, which saves pricing
// each level, then single levels from wherever that ended.
bool PlyPlayer::equipUpgradeAll(std::int64_t id) {
    PlyEquip* equip = getEquip(id);
    if (!equip) return false;
    if (equip->is_lock == 1) return refuse(Refusal::Locked);
    const int startLevel = equip->upgrade_level;
    const MstEquipUpgrade* band = master().getEquipUpgrade(oneMore(startLevel));
    if (!band) return false;

    // The level moves only once the charge has gone through.
    const auto buy = [equip, band](const Purchase& purchase) {
        if (charge({Cost::items(band->cost_item_id, purchase.total)})) equip->upgrade_level = purchase.level;
    };
    const BigInt restOfBand = costOfLevels(*band, oneMore(startLevel), band->max_level);
    // Unless the stock exceeds the rest of the current band, no further band is in reach and the
    // single levels do all the work.
    if (getItemCount(ItemConfigId::upgrade_equip) > restOfBand) buy(bandByBand(*band, restOfBand));
    // Reads the level again, because the first pass may have raised it.
    buy(levelByLevel(equip->upgrade_level));
    return equip->upgrade_level != startLevel && commitGrowth();
}

// Only pays. The caller must already have taken the pieces from the player, or never have added
// them, as in dropEquip, and must see to the commit.
bool PlyPlayer::sellEquip(const std::vector<PlyEquip>& equipArray) {
    BigInt stones;
    for (const PlyEquip& equip : equipArray) stones += saleValue(equip);
    if (stones > 0) grantItem(ItemConfigId::upgrade_equip, stones);
    return true;
}

bool PlyPlayer::sellPlayerEquip(const std::vector<std::int64_t>& equipIdArray) {
    std::vector<PlyEquip> sold;
    for (const std::int64_t id : equipIdArray) {
        // Copied before removal, which ends the pointer. An id listed twice finds nothing the
        // second time and is paid once.
        if (const PlyEquip* equip = getEquip(id)) sold.push_back(*equip);
        removeEquip(id);
    }
    sellEquip(sold);
    return commit();
}

bool PlyPlayer::sellPlayerEquip(std::int64_t equipId) {
    return sellPlayerEquip(std::vector{equipId});
}

bool PlyPlayer::sellAllEquipByRule() {
    // The ids are gathered first because selling erases from equip_array, which must not happen
    // while it is being walked.
    std::vector<std::int64_t> ids;
    for (const auto& [id, equip] : equip_array)
        if (equip.is_lock == 0 && getBagRule(equip.quality) == 1) ids.push_back(id);
    return sellPlayerEquip(ids);
}

}  // namespace wren
