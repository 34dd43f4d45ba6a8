// A screen builds every cell of its list as it opens. Even the longest should be up within one frame of 16 ms.
#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "support/test_player.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

constexpr float FrameTime = 1.F / 60;

// Opens the screen over a rich player's lobby, steps the frame and draws it at 540 x 960.
// Unless it is warm, the renderer has forgotten the screen's pictures and texts, as it does after a few seconds.
void OpenScreen(benchmark::State& state, const std::string& key, bool isWarm) {
    LogCapture log;
    const TempFolder dataFolder;
    Options options;
    options.dataDir = dataFolder.path();
    Driver game(options);
    log.dropErrors("load json error json is null");
    game.wait(0.5);
    player() = makeRichPlayer();
    game.click("UIStart/ContentRoot/StartGameBtn");
    game.wait(3);

    Pixels window(540, 960);
    Frame frame(window);
    std::optional<Renderer> renderer(std::in_place);
    const auto open = [&] {
        UIManager::Instance().OpenUI(key);
        engine().step(FrameTime);
        renderer->draw(engine().scene(), frame);
    };

    open();
    if (!UIManager::Instance().getUIView(key)) return state.SkipWithError("the screen does not open");
    for (auto _ : state) {
        state.PauseTiming();
        game.close(key);
        if (!isWarm) renderer.emplace().draw(engine().scene(), frame);
        state.ResumeTiming();
        open();
    }
}

[[maybe_unused]] const bool isRegistered = [] {
    for (const bool isWarm : {true, false})
        for (const std::string key :
             {"UIHero", "UIHeroAdvance", "UIAnimal", "UIAncientWeapon", "UIArtifact", "UIMap", "UIPassMapReward",
              "UIMonsterRecord", "UIShop", "UISign", "UITask", "UIRoleStar", "UISwordAdvance", "UIRoleTalentList"})
            benchmark::RegisterBenchmark(((isWarm ? "OpenWarm/" : "OpenCold/") + key).c_str(), OpenScreen, key, isWarm)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace wren
