// The game's one way to do something every so many seconds.
#pragma once

namespace wren {

struct IntervalTimer {
    float interval = 1;
    float elapsed = 0;

    // True when the interval is reached. The timer then restarts from 0, so a long frame gives one tick only.
    bool tick(float delta) {
        elapsed += delta;
        if (elapsed < interval) return false;
        elapsed = 0;
        return true;
    }
};

}  // namespace wren
