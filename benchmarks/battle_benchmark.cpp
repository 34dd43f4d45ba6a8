// The whole game without drawing, with every hero in the fight. It should run at least 500 times faster than real time,
// and make no scene object once the pools are warm.
#include <benchmark/benchmark.h>

#include "battle/battle_module.h"
#include "driver/driver.h"
#include "engine/layout/layouts.h"
#include "support/test_player.h"

namespace wren {
namespace {

constexpr double WarmUpSeconds = 600;
constexpr double RoundSeconds = 60;

void Battle(benchmark::State& state, PlyPlayer (*makePlayer)()) {
    LogCapture log;
    const TempFolder dataFolder;
    Options options;
    options.dataDir = dataFolder.path();
    options.now = TestStartTime;
    Driver game(options);
    log.dropErrors("load json error json is null");
    game.wait(0.5);
    game.click("UIStart/ContentRoot/StartGameBtn");
    game.wait(2);
    player() = makePlayer();
    battle().resetMonster();
    game.wait(WarmUpSeconds);

    const size_t warmCopies = layouts().copiesMade();
    for (auto _ : state) game.wait(RoundSeconds);
    state.counters["heroes"] = static_cast<double>(player().hero_array.size());
    state.counters["game_seconds"] = {RoundSeconds, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["new_objects"] = static_cast<double>(layouts().copiesMade() - warmCopies);
}
BENCHMARK_CAPTURE(Battle, FullArmy, makeFullArmy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_CAPTURE(Battle, MaxedPlayer, makeMaxedPlayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace wren
