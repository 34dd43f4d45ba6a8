/*
 * Starts, restarts and reads the game for the end-to-end tests. The three ways to start build on
 * each other, from launch to title to lobby, and reuse the fixture's folders, so saved progress
 * and replaced assets carry over.
 */
#include "end_to_end/played_game.h"

#include <fmt/format.h>

#include "driver/widget_tree.h"
#include "ui/ui_manager.h"

namespace wren {

// For "A/List", 2 and "Name" it gives "A/List/ListView/ListContent/#2/Name". Without a slash the
// whole path is the name, since rfind's npos plus 1 is 0.
std::string cellOf(const std::string& list, int index, std::string_view child) {
    const std::string name = list.substr(list.rfind('/') + 1);
    return fmt::format("{0}/{1}View/{1}Content/#{2}{3}{4}", list, name, index, child.empty() ? "" : "/", child);
}

void PlayedGame::launch(std::string_view settings, int now) {
    // The old game has to quit and be destroyed before a new one opens the same data folder.
    if (game) game->quit();
    game.reset();
    setTimeZone("UTC");
    game.emplace(Options{.dataDir = dataFolder.path(),
                         .settingsFile = assetOverlay.write("test_settings.json", settings),
                         .assetsDir = assetOverlay.path(),
                         .now = now});
    log.dropErrors("load json error json is null");
}

void PlayedGame::showTitle(std::string_view settings, int now) {
    launch(settings, now);
    game->wait(0.5);
}

void PlayedGame::enterLobby(std::string_view settings, int now) {
    showTitle(settings, now);
    game->click("UIStart/ContentRoot/StartGameBtn");
    game->wait(1.1);
}

void PlayedGame::useRows(const std::string& table, const std::vector<std::string>& rows) {
    assetOverlay.write("Config/" + table + "Config.json", fmt::format("[{}]", fmt::join(rows, ",")));
}

std::vector<std::string> PlayedGame::toastsOfClick(const std::string& path) {
    // Discards earlier toasts, so the result belongs to this click.
    game->takeToasts();
    game->click(path);
    return game->takeToasts();
}

void PlayedGame::advanceToMapIndex(int index) {
    while (player().getMapIndex() < index) player().advanceMapLevel();
}

Json PlayedGame::widget(const std::string& path) {
    // The first node described is the widget itself.
    return describeTree(path).asArray().front();
}

std::vector<std::string> PlayedGame::views() {
    return UIManager::Instance().openKeys();
}

}  // namespace wren
