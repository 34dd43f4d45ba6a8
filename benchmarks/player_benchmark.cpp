// With every hero and companion owned, a recalculation and the encoding of the save should each take under 1 ms.
#include <benchmark/benchmark.h>

#include "player/drop_module.h"
#include "support/test_player.h"
#include "support/test_ui.h"

namespace wren {
namespace {

void measure(benchmark::State& state, PlyPlayer (*makePlayer)(), void (*work)()) {
    TestUi game;
    startNewPlayer(game) = makePlayer();
    for (auto _ : state) work();
}

void Recalculate(benchmark::State& state) {
    measure(state, makeMaxedPlayer, [] { player().recalculate(false); });
}
BENCHMARK(Recalculate)->Unit(benchmark::kMicrosecond);

void EncodeSave(benchmark::State& state) {
    measure(state, makeMaxedPlayer, [] { benchmark::DoNotOptimize(DataManager::Instance().getSaveContent()); });
}
BENCHMARK(EncodeSave)->Unit(benchmark::kMicrosecond);

void PayOneStrike(benchmark::State& state) {
    measure(state, makeRichPlayer, [] { DropModule::dropOne(GainItemType::item, ItemConfigId::coin, 12345); });
}
BENCHMARK(PayOneStrike);

}  // namespace
}  // namespace wren
