#include "engine/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/renderer.h"

namespace wren {
namespace {

Surface surfaceOver(Pixels& pixels) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                      pixels.width * 4, SDL_PIXELFORMAT_RGB888));
}

}  // namespace

Pixels takeScreenshot(Scene& scene) {
    Pixels pixels(static_cast<int>(CanvasSize.x), static_cast<int>(CanvasSize.y));
    const Surface surface = surfaceOver(pixels);
    const Owned<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(surface.get()));
    if (!target) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    Renderer(*target).draw(scene);
    SDL_RenderFlush(target.get());
    for (std::uint32_t& pixel : pixels.argb) pixel |= 0xFF000000;
    return pixels;
}

void saveScreenshot(Scene& scene, const std::string& file) {
    Pixels pixels = takeScreenshot(scene);
    if (IMG_SavePNG(surfaceOver(pixels).get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

}  // namespace wren
