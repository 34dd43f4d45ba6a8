// The desktop window, and the loop that plays a game in it.
#pragma once

#include <string>

#include "engine/engine.h"

namespace wren {

// Returns when the player or the game quits. Throws if there is no display.
void playInWindow(Engine& engine, const std::string& title, std::string_view iconSprite);

}  // namespace wren
