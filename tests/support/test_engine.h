// An engine with an empty scene on a machine that the test controls. Fixtures derive from it or hold one.
#pragma once

#include <deque>

#include "engine/engine.h"
#include "platform/machine.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace wren {

// Gives the queued rolls first, and seeded ones after them.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<std::int64_t> rolls;

    std::int64_t range(std::int64_t low, std::int64_t high) override;

private:
    std::unique_ptr<RandomSource> seeded_ = makeSeededRandom(1);
};

// 2026-03-10 12:00 UTC.
constexpr int TestStartTime = 1773144000;

// Sets the process's time zone, such as "Asia/Shanghai".
void setTimeZone(const char* zone);

struct TestEngine {
    // Starts in UTC at TestStartTime, with the shipped settings.
    TestEngine();

    // Steps the engine and the device clock.
    void runFrames(int count, float delta = 1.F / 60);

    LogCapture log;
    TempFolder dataFolder;
    // What a test writes here, such as "Config/MstHeroConfig.json", replaces the shipped asset.
    TempFolder assetOverlay;
    std::shared_ptr<ManualClock> deviceClock = std::make_shared<ManualClock>(TestStartTime);
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::vector<std::string> openedUrls;
    Machine machine;

private:
    Engine engine_;
};

}  // namespace wren
