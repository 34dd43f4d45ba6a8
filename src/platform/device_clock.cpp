/*
 * Reads the system clock as fractional seconds, and does calendar sums in the device's time zone.
 */
#include "platform/device_clock.h"

#include <chrono>
#include <cmath>

namespace wren {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Whole microseconds add up exactly: ten advances of 0.1 make 1000000, where summed doubles would
// drift.
std::int64_t ManualClock::toMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

std::tm localCalendar(std::int64_t time) {
    const std::time_t moment = time;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

std::int64_t localMidnight(std::int64_t time, int daysLater) {
    std::tm calendar = localCalendar(time);
    // mktime carries an overflowing day onward, so January 32 becomes February 1.
    calendar.tm_mday += daysLater;
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    // Lets mktime find out whether summer time applies on the new day.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

}  // namespace wren
