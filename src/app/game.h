// One whole game on one data folder. Whoever makes it steps its engine: the window, the driver or a test.
#pragma once

#include "app/options.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "local_server/local_server.h"
#include "platform/machine.h"
#include "ui/view_table.h"

namespace wren {

class Game {
public:
    // Loads the first scene and runs the start-up chain. Throws one line if a setting, table or save stands in the way.
    Game(const Options& options, Devices devices, const ViewTable& views);
    ~Game();

    Engine& engine() { return engine_; }

private:
    void startLocalServer();

    Settings settings_;
    Machine machine_;
    std::optional<LocalServer> localServer_;
    Engine engine_;
};

}  // namespace wren
