// A whole game under the driver, on a data folder of the test's own.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "player/data_manager.h"
#include "support/test_engine.h"

namespace wren {

// The path of a list's cell, from 0, or of the widget `child` in it.
std::string cellOf(const std::string& list, int index, std::string_view child = "");

class PlayedGame : public testing::Test {
protected:
    // Starts the game, or quits it and starts it again on the same data folder. `settings` is laid over the shipped
    // ones.
    void launch(std::string_view settings = "{}", int now = TestStartTime);
    // The same, and waits for the title screen. Any screen opens over it, and no battle earns coins on the side.
    void showTitle(std::string_view settings = "{}", int now = TestStartTime);
    // The same, and goes on into the lobby.
    void enterLobby(std::string_view settings = "{}", int now = TestStartTime);

    // From the next launch on, a table such as "MstHero" holds only these JSON objects.
    void useRows(const std::string& table, const std::vector<std::string>& rows);
    std::vector<std::string> toastsOfClick(const std::string& path);
    static void advanceToMapIndex(int index);

    // What the driver's "tree" says of one widget.
    static Json widget(const std::string& path);
    static std::string textOf(const std::string& path) { return widget(path)["text"].asString(); }
    static std::string colorOf(const std::string& path) { return widget(path)["color"].asString(); }
    static bool isEnabled(const std::string& path) { return widget(path)["interactable"].asBool(); }
    static bool isShown(const std::string& path) { return widget(path)["visible"].asBool(); }
    static std::vector<std::string> views();

    LogCapture log;
    TempFolder dataFolder;
    // What a test writes here before a launch replaces the shipped asset.
    TempFolder assetOverlay;
    std::optional<Driver> game;
};

}  // namespace wren
