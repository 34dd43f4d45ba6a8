// The device's clock, and its local calendar. Times are seconds since 1970-01-01 00:00 UTC.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace wren {

// May be read from any thread.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual double now() const = 0;
};

class SystemClock final : public DeviceClock {
public:
    double now() const override;
};

// A clock that moves only when it is told to.
class ManualClock final : public DeviceClock {
public:
    explicit ManualClock(double start) : microseconds_(toMicroseconds(start)) {}

    double now() const override { return static_cast<double>(microseconds_) / 1e6; }
    void set(double time) { microseconds_ = toMicroseconds(time); }
    void advance(double seconds) { microseconds_ += toMicroseconds(seconds); }

private:
    static std::int64_t toMicroseconds(double seconds);

    std::atomic<std::int64_t> microseconds_;
};

std::tm localCalendar(std::int64_t time);
// The local midnight that begins the day of `time`, or the day so many days later. A day need not have 24 hours.
std::int64_t localMidnight(std::int64_t time, int daysLater = 0);

}  // namespace wren
