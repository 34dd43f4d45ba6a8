// The boot component of the first scene. It starts everything else, in a fixed order.
#pragma once

#include "core/singleton.h"
#include "net/store_listeners.h"

namespace wren {

class GameLaunch : public MonoSingleton<GameLaunch> {
public:
    static constexpr const char* Name = "GameLaunch";
    using MonoSingleton::MonoSingleton;

    void Init() override;
    void onFirstFrame() override;

    static void StartLogin() { StartNormalLogin(); }
    // The device's id stands for the player. The game starts without waiting for the reply.
    static void StartNormalLogin();
    void StartTapLogin();
    // Starts the frame loop and opens the title screen.
    static void StartGame();

private:
    // The game goes on only from one of these two.
    static void onCheckGameVersionSuccess(const std::string& responseJson);
    static void onCheckGameVersionFail(const std::string& errorMsg);

    std::optional<FangchenMi> tapLogin;
};

}  // namespace wren
