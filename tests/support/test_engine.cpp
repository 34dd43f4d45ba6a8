/*
 * Builds an engine whose clock, random numbers, time zone and settings are set by the test, and
 * drives it frame by frame. Assets come from the overlay or the shipped folder.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include "core/game_const.h"

namespace wren {

std::int64_t ScriptedRandom::range(std::int64_t low, std::int64_t high) {
    if (rolls.empty()) return seeded_->range(low, high);
    const std::int64_t roll = rolls.front();
    rolls.pop_front();
    // The upper bound is exclusive: a range of 1 to 4 takes 1, 2 or 3. A bad roll fails the test
    // but is still returned.
    EXPECT_TRUE(roll >= low && roll < high) << "the roll " << roll << " is outside " << low << " to " << high - 1;
    return roll;
}

void setTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library read the changed TZ.
    tzset();
}

TestEngine::TestEngine()
    : machine(dataFolder.path(), {deviceClock, random, std::make_shared<MemoryCredentials>(),
                                  [this](const std::string& url) {
                                      openedUrls.push_back(url);
                                      return true;
                                  }}),
      engine_(machine, {assetOverlay.path(), Machine::shippedAssetFolder()}) {
    setTimeZone("UTC");
    GameConst::Instance().configure(Settings::load({Machine::shippedAssetFolder() + "/settings.json"}));
}

void TestEngine::runFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the step already sees the frame's new time.
        deviceClock->advance(delta);
        engine_.step(delta);
    }
}

}  // namespace wren
