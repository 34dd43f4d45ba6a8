// Sable Wren, in a window.
#include "app/game.h"
#include "engine/window/window.h"
#include "screens/view_classes.h"

int main(int argc, char** argv) {
    using namespace wren;
    return runProgram(Program::Game, argc, argv, [](const Options& options) {
        // The game owns the engine that the loop runs on, so it must live until playInWindow
        // returns.
        Game game(options, Devices::real(), viewClasses());
        playInWindow(game.engine(), "玄羽仙途", "Images/scene/icon");
        return 0;
    });
}
