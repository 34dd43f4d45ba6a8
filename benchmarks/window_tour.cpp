// Opens every screen in a real window for a player who owns everything, and prints the peak memory in megabytes.
// It takes the game's options, and leaves that player's save in the data folder.
#include <fmt/core.h>
#include <sys/resource.h>

#include "app/game.h"
#include "app/game_manager.h"
#include "config/master_manager.h"
#include "engine/tasks.h"
#include "engine/window/window.h"
#include "screens/view_classes.h"
#include "support/test_player.h"
#include "ui/ui_manager.h"

namespace wren {
namespace {

Task tour() {
    co_await Task::seconds(1);
    player() = makeRichPlayer();
    GameManager::Instance().switchScene(1);
    co_await Task::seconds(3);

    for (const auto& [key, row] : master().uiConfigDict) {
        if (UIManager::Instance().getUIView(key)) continue;
        UIManager::Instance().OpenUI(key);
        co_await Task::seconds(0.5F);
        UIManager::Instance().CloseUI(key);
    }
    // So that the next run opens on the bare lobby, and what it earns shows in the save.
    player().coin = 0;
    player().offline_time = 0;
    engine().requestQuit();
}

}  // namespace
}  // namespace wren

int main(int argc, char** argv) {
    using namespace wren;
    return runProgram(Program::Game, argc, argv, [](const Options& options) {
        if (options.dataDir.empty()) throw std::runtime_error("name a --data-dir: the tour replaces its save");
        Game game(options, Devices::real(), viewClasses());
        engine().tasks().start(bootNode(), tour());
        playInWindow(engine(), "tour", "Images/scene/icon");

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("{:.0f}\n", static_cast<double>(usage.ru_maxrss) * 1024 / 1e6);
        return 0;
    });
}
