// The reference player: 30 minutes at first, then 5 minutes every eight hours.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace wren {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int FirstVisit = 30 * Minute;

struct Habits {
    int advertsAVisit = 5;
    int tapsASecond = 0;
};

// How the player stands at one moment.
struct Standing {
    double level = 0;
    double coinsASecond = 0;
    double heroes = 0;
};

// Something that happens for the first time.
enum class First {
    Monster,
    HeroLevel,
    SecondHero,
    LevelTen,
    FourthHero,
    Companion,
    Rebirth,
    TopHero,
    RealmLevel,
    Talent,
    Form,
    RoleStar,
    SwordLevel,
};

// Times are seconds since the game began.
struct Playthrough {
    static constexpr int Never = std::numeric_limits<int>::max();

    // After every minute of play.
    std::map<int, Standing> standings;
    std::map<First, int> firsts;

    // The last that was noted by then.
    const Standing& at(int time) const { return std::prev(standings.upper_bound(time))->second; }
    int timeOf(First first) const { return firsts.contains(first) ? firsts.at(first) : Never; }
};

// Plays a new game, of which no other may be running, for every visit that begins before `duration`.
Playthrough play(const Habits& habits, int duration, std::uint64_t seed);

// The same habits under the seeds 1, 2 and so on.
class Cohort {
public:
    Cohort(const Habits& habits, int duration, int seeds);

    const std::vector<Playthrough>& plays() const { return plays_; }
    // Medians. Of two in the middle, the greater.
    Standing at(int time) const;
    int timeOf(First first) const;

private:
    double median(const std::function<double(const Playthrough&)>& measure) const;

    std::vector<Playthrough> plays_;
};

}  // namespace wren
