// Loading the tables is part of every start-up, and should take under 50 ms.
#include <benchmark/benchmark.h>

#include "config/master_manager.h"
#include "support/test_engine.h"

namespace wren {
namespace {

void LoadAllTables(benchmark::State& state) {
    TestEngine game;
    for (auto _ : state) MasterManager::Instance().Init();
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wren
