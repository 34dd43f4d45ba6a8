// With everything at its cap, the rules' 32-bit and single-precision arithmetic still holds.
#include <cmath>
#include <limits>

#include "shipped_tables.h"

namespace wren {
namespace {

constexpr double LargestInt = std::numeric_limits<int>::max();
constexpr double LargestFloat = std::numeric_limits<float>::max();
constexpr int TopAwakening = 400;
// The bonus of refine level 100.
constexpr double TopRefineFactor = 2;

struct Caps : ShippedTables {
    // Also the screens' totals are 32-bit, so the checks are of a whole family's sum.
    double familyRate(const auto& family) const {
        const double levelUps = static_cast<double>(tables.MstChipUpgradeDict.size()) - 1;
        double sum = 0;
        for (const auto& [id, row] : family) {
            sum += row.normal_rate + row.normal_level_rate * levelUps;
            if constexpr (requires { row.wear_rate; }) sum += row.wear_rate + row.wear_level_rate * levelUps;
        }
        return sum * TopRefineFactor;
    }

    // Each source of bonus, with what only one hero gets counted for all.
    std::vector<double> rates() const {
        const MstMonsterRecord& record = std::prev(tables.MstMonsterRecordDict.end())->second;
        double awakenings = 0;
        double records = 0;
        for (const auto& [id, hero] : tables.MstHeroDict) {
            awakenings += 1.0 * TopAwakening * (hero.advance_rate + hero.advance_wear_rate);
            records += record.normal_rate + record.wear_rate;
        }
        return {awakenings, records, familyRate(tables.MstAncientWeaponDict), familyRate(tables.MstAnimalDict),
                familyRate(tables.MstArtifactDict)};
    }
};

TEST_F(Caps, NoTermOverflowsAndNoPriceIsInfinite) {
    EXPECT_THAT(rates(), testing::Each(testing::Lt(LargestInt)));
    for (const auto& [id, hero] : tables.MstHeroDict) {
        const double topLevel = hero.level_limit;
        EXPECT_LT(topLevel * hero.base_attack, LargestInt) << id;
        EXPECT_LT(topLevel * hero.base_upgrade_coin, LargestInt) << id;
        EXPECT_LT(topLevel * hero.base_upgrade_coin * std::pow(10, hero.reborn_limit), LargestFloat) << id;
        EXPECT_LT((hero.star_limit + 1.0) * hero.star_need_chip, LargestInt) << id;
    }
}

// After the last level the level number falls back to 1.
TEST_F(Caps, TheLastMonsterOutlivesAThousandYearsOfTheStrongestHeroes) {
    double multiplier = 1;
    for (double rate : rates()) multiplier += rate / 10000;
    double damageASecond = 0;
    for (const auto& [id, hero] : tables.MstHeroDict)
        damageASecond += multiplier * hero.level_limit * hero.base_attack * (1 + 0.05 * hero.star_limit) *
                         std::exp2(hero.reborn_limit);

    const MstMap& last = std::prev(tables.MstMapDict.end())->second;
    EXPECT_GT((last.base_health_point + last.health_point * last.level_range).toDouble(),
              damageASecond * 86400 * 365 * 1000);
}

}  // namespace
}  // namespace wren
