// Plays the real game without a window or a sound device, on a simulated clock. What cannot be done throws.
#pragma once

#include "app/game.h"
#include "platform/json.h"

namespace wren {

class Driver {
public:
    explicit Driver(const Options& options);

    // Only this delivers replies: before each frame it waits for the request in flight.
    void wait(double seconds, double framesPerSecond = 60);
    // Scrolls the widget into view, then presses and releases the pointer where nothing covers it.
    void click(const std::string& path);
    // From the top left corner of the picture.
    void tap(Vec2 point);
    void type(const std::string& text);
    void open(const std::string& key);
    void close(const std::string& key);
    // The texts handed to the notice manager since the last call.
    std::vector<std::string> takeToasts();
    // As closing the window does.
    void quit();
    bool hasQuit() const { return hasQuit_; }

    ManualClock& clock() { return *clock_; }
    // What the game would have shown in the browser.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void runFrames(int count, double delta = 1.0 / 60);

    std::shared_ptr<ManualClock> clock_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> toasts_;
    Game game_;
    bool hasQuit_ = false;
};

}  // namespace wren
