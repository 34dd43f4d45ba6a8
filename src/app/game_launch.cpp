#include "app/game_launch.h"

#include "app/game_manager.h"
#include "config/master_manager.h"
#include "core/game_const.h"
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
    StartNormalLogin();
}

void GameLaunch::StartNormalLogin() {
    Logger::Log("StartNormalLogin ");
    DataManager::Instance().token = engine().machine().deviceId();
    StartGame();
}

void GameLaunch::StartGame() {
    // The token identifies the player, so it stays out of the log.
    Logger::Log("StartGame token:*** platform:{0}", DataManager::Instance().platform);
    AudioManager::Instance().Startup();
    GameManager::Instance().Startup();
    UIManager::Instance().OpenUI("UIStart");
}

}  // namespace wren
