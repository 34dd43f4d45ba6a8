// The yardstick for the game's CPU use: one full-window picture and 70 sprites, 60 times a second, until it is stopped.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/machine.h"

namespace {

// Scaled once, so that the loop itself only copies.
SDL_Texture* load(SDL_Renderer* renderer, const std::string& path, int width, int height, Uint32 format) {
    // The pictures are named relative to the shipped Images folder, without their extension.
    SDL_Surface* source = IMG_Load((wren::Machine::shippedAssetFolder() + "/Images/" + path + ".png").c_str());
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    // With blending off, the scaled blit writes colour and alpha as they are. Blending onto the
    // blank target would darken the half-transparent edges of a sprite.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(source, nullptr, scaled, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_FreeSurface(source);
    SDL_FreeSurface(scaled);
    return texture;
}

}  // namespace

int main() {
    constexpr int Width = 540;
    constexpr int Height = 960;
    constexpr int SpriteSize = 80;
    // Keeps SDL from presenting the window surface through 3D acceleration, so the drawing is paid
    // for on the CPU. It has to be set before that surface is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare loop", 0, 0, Width, Height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* backdrop = load(renderer, "scene/battlefield", Width, Height, SDL_PIXELFORMAT_RGB888);
    SDL_Texture* sprite = load(renderer, "elm_harbor/hero/1", SpriteSize, SpriteSize, SDL_PIXELFORMAT_ARGB8888);

    auto due = std::chrono::steady_clock::now();
    for (int frame = 0; !SDL_QuitRequested(); frame = (frame + 1) % (Width - SpriteSize)) {
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < 70; ++i) {
            // Every sprite stays whole inside the window. Sprite 5 at frame 0 has x = 485 % 460 =
            // 25 and y = 60; the last one, 69, has y = 828 and ends at 908 of 960.
            const SDL_Rect place{(i * 97 + frame) % (Width - SpriteSize), i * 12, SpriteSize, SpriteSize};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // The due time grows by a fixed step from the last due time, not from now, so a late frame
        // is caught up instead of shifting all later ones.
        std::this_thread::sleep_until(due += std::chrono::microseconds(16667));
    }
    SDL_Quit();
}
