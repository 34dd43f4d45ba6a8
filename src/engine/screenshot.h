// Draws the scene without a window.
#pragma once

#include <string>

#include "engine/render/pixels.h"
#include "engine/scene.h"

namespace wren {

// At the canvas's own size.
Pixels takeScreenshot(Scene& scene);
// As a PNG. Throws if the file cannot be written.
void saveScreenshot(Scene& scene, const std::string& file);

}  // namespace wren
