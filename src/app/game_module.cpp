/*
 * Passes Init and the frame and second ticks on to the player module, and requests the server's
 * time whenever the interval timer, fed with each frame's delta, fires.
 */
#include "app/game_module.h"

#include "net/start_chain.h"
#include "player/player_module.h"
#include "util/logger.h"

namespace wren {

void GameModule::Init() {
    Logger::Log("GameModule init");
    PlayerModule::Instance().Init();
}

void GameModule::onUpdate(float delta) {
    PlayerModule::Instance().onUpdate(delta);
    if (getServerTimeTimer.tick(delta)) requestServerTime();
}

void GameModule::onUpdateSecond() {
    PlayerModule::Instance().onUpdateSecond();
}

}  // namespace wren
