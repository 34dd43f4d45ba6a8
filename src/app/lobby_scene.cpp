/*
 * Opens the lobby screen on construction, and sets up the game module and the battle in
 * onComplete. From then on each frame reaches the game module first and the battle second, as does
 * each second's tick.
 */
#include "app/lobby_scene.h"

#include "app/game_module.h"
#include "battle/battle_module.h"
#include "player/data_manager.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {

void LobbyScene::onCreate() {
    Logger::Log(" LobbyScene onCreate");
    UIManager::Instance().OpenUI("UILobby");
}

void LobbyScene::onEnter() {
    Logger::Log(" LobbyScene onEnter");
}

void LobbyScene::onComplete() {
    Logger::Log(" LobbyScene onComplete");
    GameModule::Instance().Init();
    battle().Init();
    // The data manager gets a plain pointer, and only after the battle's Init has run.
    DataManager::Instance().battle = &battle();
    isInit = true;
}

void LobbyScene::onLeave() {
    Logger::Log(" LobbyScene onLeave");
}

void LobbyScene::onUpdate(float delta) {
    // Frames are dropped until onComplete has finished.
    if (!isInit) return;
    GameModule::Instance().onUpdate(delta);
    battle().onUpdate(delta);
}

void LobbyScene::onUpdateSecond() {
    GameModule::Instance().onUpdateSecond();
    battle().onUpdateSecond();
}

}  // namespace wren
