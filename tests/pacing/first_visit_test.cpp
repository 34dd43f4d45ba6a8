// The reference player's first half hour on the shipped tables, at the median of ten seeds.
#include <gmock/gmock.h>

#include "pacing/playthrough.h"

namespace wren {
namespace {

TEST(Pacing, TheFirstHalfHourStaysInsideItsBands) {
    // Empty settings stand for the reference player. The limits below are upper bounds on the time
    // to a first event, inclusive.
    const Cohort players({}, FirstVisit, 10);

    EXPECT_LE(players.timeOf(First::Monster), 15);
    EXPECT_LE(players.timeOf(First::HeroLevel), 20);
    EXPECT_LE(players.timeOf(First::SecondHero), 5 * Minute);
    EXPECT_LE(players.timeOf(First::LevelTen), 5 * Minute);
    EXPECT_LE(players.timeOf(First::FourthHero), FirstVisit);
    EXPECT_LE(players.timeOf(First::Companion), FirstVisit);
    // Bounded on both sides, since growing too fast breaks the pacing as much as growing too
    // slowly.
    EXPECT_THAT(players.at(FirstVisit).level, testing::AllOf(testing::Ge(50), testing::Le(150)));
}

TEST(Pacing, TapsMatterInTheFirstMinutesAndAdvertsAreNoMust) {
    // The plays share seed 1, so they differ only in the setting that is changed. If the reference
    // took 90 seconds to level ten, three taps a second would have to take less than 60.
    const Playthrough reference = play({}, FirstVisit, 1);

    EXPECT_LT(play({.tapsASecond = 3}, FirstVisit, 1).timeOf(First::LevelTen),
              reference.timeOf(First::LevelTen) * 2 / 3);
    EXPECT_GE(play({.advertsAVisit = 0}, FirstVisit, 1).at(FirstVisit).level, reference.at(FirstVisit).level / 2);
}

}  // namespace
}  // namespace wren
