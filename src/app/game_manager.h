// Drives every frame and every second, writes requested saves, and switches to the lobby scene.
#pragma once

#include <optional>

#include "app/lobby_scene.h"
#include "core/interval_timer.h"
#include "core/singleton.h"

namespace wren {

class Task;

class GameManager : public MonoSingleton<GameManager> {
public:
    static constexpr const char* Name = "GameManager";
    using MonoSingleton::MonoSingleton;

    void Init() override;
    // Any number of requests within a second give one write, at the next tick.
    void onSavePlayerData() { saveFlag = true; }
    // By build index. There is one switch in a run.
    void switchScene(int scene);

    void onFrame(float delta) override;
    void onUpdateSecond();
    void onFocus(bool hasFocus) override;
    void onPause(bool isPaused) override;
    void onQuit() override;

private:
    Task loadScene(int scene);

    std::optional<LobbyScene> lobbyScene;
    IntervalTimer secondTimer;
    bool saveFlag = false;
    bool hasSwitched = false;
};

}  // namespace wren
