// What the simulator has to tell of its players.
#pragma once

#include <string>

#include "pacing/playthrough.h"

namespace wren {

constexpr int DaysPlayed = 90;

struct Study {
    explicit Study(int seeds)
        : reference({}, DaysPlayed * Day, seeds),
          withoutAdverts({.advertsAVisit = 0}, DaysPlayed * Day, seeds),
          tapping({.tapsASecond = 3}, FirstVisit, seeds) {}

    Cohort reference;
    Cohort withoutAdverts;
    Cohort tapping;
};

// Markdown tables.
std::string report(const Study& study);
// An SVG picture of level and income over the days.
std::string chart(const Study& study);

}  // namespace wren
