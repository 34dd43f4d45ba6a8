#include "end_to_end/played_game.h"

#include "driver/widget_tree.h"
#include "ui/ui_manager.h"

namespace wren {

void PlayedGame::launch(std::string_view settings, int now) {
    if (game) game->quit();
    game.reset();
    setTimeZone("UTC");
    game.emplace(Options{.dataDir = dataFolder.path(),
                         .settingsFile = assetOverlay.write("test_settings.json", settings),
                         .assetsDir = assetOverlay.path(),
                         .now = now});
    log.dropErrors("load json error json is null");
}

void PlayedGame::enterLobby(std::string_view settings, int now) {
    launch(settings, now);
    game->wait(0.5);
    game->click("UIStart/ContentRoot/StartGameBtn");
    game->wait(1.1);
}

Json PlayedGame::widget(const std::string& path) {
    return describeTree(path).asArray().front();
}

std::vector<std::string> PlayedGame::views() {
    return UIManager::Instance().openKeys();
}

}  // namespace wren
