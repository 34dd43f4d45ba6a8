/*
 * Runs the start-up chain of the game. The first frame starts the managers and ends by asking the
 * server for its version; one of two callbacks then takes over. Both store the tap values in the
 * game info and lead through the device login to StartGame, except that an unsuccessful reply or a
 * newer server version ends the chain early.
 */
#include "app/game_launch.h"

#include "app/game_manager.h"
#include "config/master_manager.h"
#include "core/game_const.h"
#include "net/channel_manager.h"
#include "net/http_module.h"
#include "net/network.h"
#include "net/reply.h"
#include "platform/machine.h"
#include "player/data_manager.h"
#include "ui/audio_manager.h"
#include "ui/notice_manager.h"
#include "ui/object_pool_manager.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {

void GameLaunch::Init() {
    Logger::Log("GameLaunch init");
}

void GameLaunch::onFirstFrame() {
    ObjectPoolManager::Instance().Startup();
    MasterManager::Instance().Init();
    GameConst::Instance().Init();
    UIManager::Instance().Startup();
    DataManager::Instance().Init();
    NoticeManager::Instance().Startup();
    Network::Instance().Init();
    // The check comes last, because its callbacks use GameConst, the data manager and the UI
    // manager started above.
    HttpModule::checkGameVersion(onCheckGameVersionSuccess, onCheckGameVersionFail);
}

void GameLaunch::onCheckGameVersionSuccess(const std::string& responseJson) {
    const auto reply = readSuccessfulReply("onCheckGameVersionSuccess", responseJson);
    if (!reply) return;
    const int serverVersion = readIntText((*reply)["app_version"]);
    // Not used, but a reply without it is malformed.
    (*reply)["server_time"].asLong();
    GameInfo& info = DataManager::Instance().gameInfo;
    info.tap_game_id = (*reply)["tap_game_id"].asString();
    info.tap_game_url = (*reply)["tap_game_url"].asString();

    // Only the leading whole number of the app's version counts: 3.9 is read as 3, so a server
    // version of 4 opens UIVersion and no login follows. Equal versions go on.
    if (std::stoi(Machine::appVersion()) < serverVersion) return UIManager::Instance().OpenUI("UIVersion");
    StartNormalLogin();
}

// A failed check does not keep the player out. The configured tap values take the place of those
// in the reply.
void GameLaunch::onCheckGameVersionFail(const std::string&) {
    GameInfo& info = DataManager::Instance().gameInfo;
    info.tap_game_id = GameConst::Instance().tap_game_id;
    info.tap_game_url = GameConst::Instance().tap_game_url;
    StartNormalLogin();
}

void GameLaunch::StartNormalLogin() {
    Logger::Log("StartNormalLogin ");
    // The assignment yields the stored token itself, so the login below sends exactly what the
    // data manager keeps.
    const std::string& token = DataManager::Instance().token = engine().machine().deviceId();
    HttpModule::login(token, GameConst::Instance().DeviceLoginPassword, {}, {});
    StartGame();
}

void GameLaunch::StartTapLogin() {
    Logger::Log("StartTapLogin ");
    // A second call destroys the earlier object before it makes the new one.
    tapLogin.emplace(GameConst::Instance().tap_client_key, true);
}

void GameLaunch::StartGame() {
    // The token identifies the player, so it stays out of the log.
    Logger::Log("StartGame token:*** platform:{0}", DataManager::Instance().platform);
    AudioManager::Instance().Startup();
    ChannelManager::Instance().Init();
    GameManager::Instance().Startup();
    // The title screen opens last, once sound, channel and frame loop have been started.
    UIManager::Instance().OpenUI("UIStart");
}

}  // namespace wren
