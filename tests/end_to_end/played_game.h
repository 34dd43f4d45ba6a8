// A whole game under the driver, on a data folder of the test's own.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "player/data_manager.h"
#include "support/test_engine.h"

namespace wren {

class PlayedGame : public testing::Test {
protected:
    // Starts the game, or quits it and starts it again on the same data folder. `settings` is laid over the shipped
    // ones.
    void launch(std::string_view settings = "{}", int now = TestStartTime);
    // The same, and goes on through the title screen into the lobby.
    void enterLobby(std::string_view settings = "{}", int now = TestStartTime);

    // What the driver's "tree" says of one widget.
    static Json widget(const std::string& path);
    static std::string textOf(const std::string& path) { return widget(path)["text"].asString(); }
    static bool isShown(const std::string& path) { return widget(path)["visible"].asBool(); }
    static std::vector<std::string> views();

    LogCapture log;
    TempFolder dataFolder;
    // What a test writes here before a launch replaces the shipped asset.
    TempFolder assetOverlay;
    std::optional<Driver> game;
};

}  // namespace wren
