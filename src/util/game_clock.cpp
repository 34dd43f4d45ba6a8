/*
 * Turns the device clock's seconds into milliseconds and keeps the fraction.
 */
#include "util/game_clock.h"

#include "platform/machine.h"

namespace wren {

double TimeUtils::getMillisecond() {
    return engine().machine().clock().now() * 1000;
}

}  // namespace wren
