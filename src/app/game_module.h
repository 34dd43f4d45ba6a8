// Runs the player module, and keeps the game's clock in step with the server's.
#pragma once

#include "core/interval_timer.h"
#include "core/singleton.h"

namespace wren {

class GameModule : public Singleton<GameModule> {
public:
    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond();

private:
    IntervalTimer getServerTimeTimer{30};
};

}  // namespace wren
