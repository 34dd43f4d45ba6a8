/*
 * Draws a scene into memory with a fresh renderer and can write the result as a PNG.
 */
#include "engine/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/render/sdl_handles.h"

namespace wren {

Pixels takeScreenshot(Scene& scene) {
    Pixels pixels(toWhole(CanvasSize.x), toWhole(CanvasSize.y));
    Frame frame(pixels);
    Renderer().draw(scene, frame);
    // Forces full opacity, whatever the drawing left in the top byte.
    for (std::uint32_t& pixel : pixels.argb) pixel |= 0xFF000000;
    return pixels;
}

void saveScreenshot(Scene& scene, const std::string& file) {
    Pixels pixels = takeScreenshot(scene);
    // The surface borrows the pixels, which must outlive it; its format has no opacity.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                             pixels.width * 4, SDL_PIXELFORMAT_RGB888));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

}  // namespace wren
