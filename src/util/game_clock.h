// The game's time: the last server time, plus the frame time since it arrived. CommonUtil reads it.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace wren {

struct GameClock : Singleton<GameClock> {
    // Seconds since 1970; 0 until a server time arrives or the clock is first read.
    std::int64_t serverTime = 0;
    // A double on purpose: with no server to restart it, a float drifts within hours and stops within days.
    double systemDeltaTime = 0;

    void setServerTime(std::int64_t time) {
        serverTime = time;
        systemDeltaTime = 0;
    }
};

namespace TimeUtils {
// Since 1970, by the device clock.
double getMillisecond();
}  // namespace TimeUtils

}  // namespace wren
