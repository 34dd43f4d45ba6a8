/*
 * Assembles a game in one constructor: the merged settings first, then the machine on its data
 * folder, then the engine over that machine and the asset folders. Without a CenterUrl, a local
 * server is started and its address is written into the settings before GameConst receives them.
 * View classes and layout components are registered ahead of the first scene, which is then loaded
 * and has its first-frame hooks run.
 */
#include "app/game.h"

#include <filesystem>

#include "app/game_launch.h"
#include "battle/battle_components.h"
#include "core/game_const.h"
#include "engine/layout/layouts.h"
#include "engine/scene_loader.h"
#include "ui/ui_elements.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice_view.h"

namespace wren {
namespace {

std::vector<std::string> assetFolders(const Options& options) {
    // The shipped folder is always in the list; a folder from the options goes in front of it.
    if (options.assetsDir.empty()) return {Machine::shippedAssetFolder()};
    if (!std::filesystem::is_directory(options.assetsDir))
        throw std::runtime_error("--assets: there is no folder " + options.assetsDir);
    return {options.assetsDir, Machine::shippedAssetFolder()};
}

Settings loadSettings(const Options& options) {
    std::vector<std::string> files{Machine::shippedAssetFolder() + "/settings.json"};
    // The overlaid folder may lack a settings file, so it is looked for first. A file named in the
    // options is added unchecked, and comes last.
    if (const std::string overlaid = options.assetsDir + "/settings.json";
        !options.assetsDir.empty() && isFile(overlaid))
        files.push_back(overlaid);
    if (!options.settingsFile.empty()) files.push_back(options.settingsFile);
    return Settings::load(files);
}

}  // namespace

Game::Game(const Options& options, Devices devices, const ViewTable& views)
    : settings_(loadSettings(options)),
      machine_(options.dataDir.empty() ? Machine::defaultDataFolder() : options.dataDir, std::move(devices)),
      engine_(machine_, assetFolders(options)) {
    if (settings_.CenterUrl.empty()) startLocalServer();
    GameConst::Instance().configure(settings_);

    UIManager::addViewClasses({{"UINoticeView", attachView<UINoticeView>}});
    UIManager::addViewClasses(views);
    addUiElements(layouts());
    addBattleComponents(layouts());
    layouts().addComponent<GameLaunch>("GameLaunch");

    sceneLoader().scenes = {"Scenes/Launch", "Scenes/Lobby"};
    sceneLoader().load(0);
    // Running the hooks here lets a failure during start-up leave through the constructor.
    engine_.scene().runFirstFrameHooks();
}

Game::~Game() = default;

void Game::startLocalServer() {
    Json switches = Json::object({{"tap_game_id", settings_.tap_game_id}, {"tap_game_url", settings_.tap_game_url}});
    for (const auto& [name, value] : settings_.local_server.asObject()) switches.set(name, value);
    // The server is declared before the engine, so it is destroyed after it and outlives whatever
    // the engine still runs.
    settings_.CenterUrl = localServer_.emplace(switches, settings_.GameEncryptoKey, machine_.clock()).address();
}

}  // namespace wren
