#include "app/game_manager.h"

#include "core/game_event.h"
#include "engine/scene_loader.h"
#include "engine/tasks.h"
#include "player/data_manager.h"
#include "ui/notice_manager.h"
#include "ui/ui_manager.h"
#include "util/logger.h"

namespace wren {

void GameManager::Init() {
    Logger::Log("GameManager init");
    events().AddListener(GameEvent::OnSavePlayerData, *this, [this] { onSavePlayerData(); });
}

void GameManager::switchScene(int scene) {
    // A login can bring the title screen back over the lobby, and its button must still lead out of it.
    if (std::exchange(hasSwitched, true)) return UIManager::Instance().CloseUI("UIStart");
    engine().tasks().start(*this, loadScene(scene));
}

Task GameManager::loadScene(int scene) {
    NoticeManager::Instance().clearAll();
    UIManager::Instance().CloseUI("UIStart");
    SceneLoad& load = sceneLoader().loadAsync(scene);
    load.allowSceneActivation = false;
    while (!load.isDone) {
        co_await Task::seconds(0.5F);
        if (load.progress >= 0.9F) load.allowSceneActivation = true;
    }
    co_await Task::nextFrame();

    lobbyScene.emplace();
    lobbyScene->onEnter();
    lobbyScene->onComplete();
}

void GameManager::onFrame(float delta) {
    DataManager::Instance().addSystemDeltaTime(delta);
    if (lobbyScene) lobbyScene->onUpdate(delta);
    if (secondTimer.tick(delta)) onUpdateSecond();
}

void GameManager::onUpdateSecond() {
    if (std::exchange(saveFlag, false)) DataManager::Instance().save();
    if (lobbyScene) lobbyScene->onUpdateSecond();
}

void GameManager::onFocus(bool hasFocus) {
    Logger::Log("OnApplicationFocus {0}", hasFocus ? "True" : "False");
    events().Broadcast(GameEvent::OnSavePlayerData);
}

void GameManager::onPause(bool isPaused) {
    Logger::Log("OnApplicationPause {0}", isPaused ? "True" : "False");
}

void GameManager::onQuit() {
    Logger::Log("OnApplicationQuit ");
    // A save stamps the time. Until the time away has been counted, that would erase it.
    if (lobbyScene || DataManager::Instance().isOfflineTimeCounted) DataManager::Instance().save();
}

}  // namespace wren
