// The boot component of the first scene. It starts everything else, in a fixed order.
#pragma once

#include "core/singleton.h"

namespace wren {

class GameLaunch : public MonoSingleton<GameLaunch> {
public:
    static constexpr const char* Name = "GameLaunch";
    using MonoSingleton::MonoSingleton;

    void Init() override;
    void onFirstFrame() override;

    void StartLogin() { StartNormalLogin(); }
    // The device's id stands for the player.
    void StartNormalLogin();
    // Starts the frame loop and opens the title screen.
    void StartGame();
};

}  // namespace wren
