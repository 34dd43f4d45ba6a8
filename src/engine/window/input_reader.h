// Turns a window's mouse and keyboard events into the engine's input.
#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace wren {

class InputReader {
public:
    explicit InputReader(SDL_Window& window);

    void read(const SDL_Event& event);
    // Reads the axes, and lets the input method in while a field has the focus.
    void update();

private:
    // From the canvas to the window.
    Affine toWindow() const;
    Vec2 toCanvas(int x, int y) const;

    SDL_Window& window_;
};

}  // namespace wren
