/*
 * Turns a finished Study into Markdown text: a table of standings, a table of firsts and a closing
 * line. Both tables read medians from the cohorts, while the closing line searches the single
 * plays for their worst day. Nothing is simulated here, so the times asked for must suit what each
 * cohort has played.
 */
#include "pacing/report.h"

#include <fmt/format.h>

#include <algorithm>

namespace wren {
namespace {

// Never has to be caught first, or it would come out as a very late day. 90 gives "90 s", 300
// gives "5 min" and 129600 gives "day 1.5". Hours are whole and drop the rest, so 5400 gives "1
// h".
std::string timeText(int seconds) {
    if (seconds == Playthrough::Never) return "never";
    if (seconds < 2 * Minute) return fmt::format("{} s", seconds);
    if (seconds < Hour) return fmt::format("{:.3g} min", 1.0 * seconds / Minute);
    if (seconds < Day) return fmt::format("{} h", seconds / Hour);
    return fmt::format("day {:.3g}", 1.0 * seconds / Day);
}

std::string standings(const Study& study) {
    std::string text =
        "| By | Level | Heroes | Coins a second | Level without adverts | Level with taps "
        "|\n|---|---|---|---|---|---|\n";
    // The tapping cohort plays the first visit only, so its column stays empty after 30 minutes;
    // at() would otherwise repeat its last standing in every later row.
    for (int time :
         {Minute, 5 * Minute, FirstVisit, Day, 3 * Day, 7 * Day, 14 * Day, 30 * Day, 60 * Day, DaysPlayed * Day}) {
        // A time between visits shows the end of the visit before. Day 1 is such a case: the visit
        // that begins at that very second notes its first standing a minute later, so the row
        // shows the one begun at hour 16.
        const Standing standing = study.reference.at(time);
        text += fmt::format("| {} | {} | {} | {:.1e} | {} | {} |\n", timeText(time), standing.level, standing.heroes,
                            standing.coinsASecond, study.withoutAdverts.at(time).level,
                            time <= FirstVisit ? fmt::to_string(study.tapping.at(time).level) : "");
    }
    return text;
}

std::string firsts(const Study& study) {
    // The table has just the rows named here. A new First needs a line in this list and a fact in
    // noteFirsts, or it is missing here or stays at "never".
    constexpr std::pair<First, const char*> Names[] = {{First::Monster, "Monster beaten"},
                                                       {First::HeroLevel, "Coins for a hero level"},
                                                       {First::SecondHero, "Second hero"},
                                                       {First::LevelTen, "Level 10"},
                                                       {First::FourthHero, "Fourth hero"},
                                                       {First::Companion, "Companion"},
                                                       {First::Rebirth, "Rebirth"},
                                                       {First::TopHero, "Hero of the top quality"},
                                                       {First::RealmLevel, "Realm level"},
                                                       {First::Talent, "Talent"},
                                                       {First::Form, "Form"},
                                                       {First::RoleStar, "Role star"},
                                                       {First::SwordLevel, "Sword level"}};
    std::string text = "| First | Reference | Without adverts |\n|---|---|---|\n";
    for (const auto& [first, name] : Names)
        text += fmt::format("| {} | {} | {} |\n", name, timeText(study.reference.timeOf(first)),
                            timeText(study.withoutAdverts.timeOf(first)));
    return text;
}

// Takes the minimum over every seed and day instead of a median, so that a single stalled game
// shows. A play at level 40 after one day and 47 after two gains 7 on the second. Day 1 is
// measured from the standing at time 0.
double leanestDay(const Cohort& cohort) {
    double least = std::numeric_limits<double>::max();
    for (const Playthrough& one : cohort.plays())
        for (int day = 1; day <= DaysPlayed; ++day)
            least = std::min(least, one.at(day * Day).level - one.at((day - 1) * Day).level);
    return least;
}

}  // namespace

std::string report(const Study& study) {
    return fmt::format("{}\n{}\nThe leanest day of any seed gains {} levels, or {} without adverts.\n",
                       standings(study), firsts(study), leanestDay(study.reference), leanestDay(study.withoutAdverts));
}

}  // namespace wren
