#include "engine/render/renderer.h"

namespace wren {
namespace {

// No picture is made larger than this a side, whatever a layout asks for.
constexpr float LongestSide = 8192;

int toWhole(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect toSdl(const Rect& pixels) {
    const int left = toWhole(pixels.min.x);
    const int top = toWhole(pixels.min.y);
    return {left, top, toWhole(pixels.max.x) - left, toWhole(pixels.max.y) - top};
}

bool isDrawable(Vec2 pixels) {
    return pixels.x >= 0.5F && pixels.y >= 0.5F && pixels.x <= LongestSide && pixels.y <= LongestSide;
}

}  // namespace

Viewport::Viewport(int outputWidth, int outputHeight) {
    const Vec2 output{static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    density = std::min(output.x / CanvasSize.x, output.y / CanvasSize.y);
    const Vec2 margin = (output - CanvasSize * density) * 0.5F;
    toPixels = {{density, 0}, {0, -density}, {std::floor(margin.x), output.y - std::floor(margin.y)}};
}

void Renderer::draw(Scene& scene) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const Viewport viewport(width, height);

    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0x0B, 0x11, 0x19, 0xFF);
    SDL_RenderClear(&target_);
    clip_ = {};
    for (const PlacedGraphic& placed : placeGraphics(scene)) {
        toPixels_ = viewport.toPixels * placed.toScreen;
        setClip(viewport.toPixels.bounds(placed.clip));
        placed.graphic->draw(*this);
    }

    // Small things come back often and cost little to keep; a backdrop or a window's frame is neither.
    constexpr int Large = 400 * 400;
    sources_.endFrame([](const Pixels& source) { return source.width * source.height > Large ? 0 : 60; });
    sprites_.endFrame([](const Picture& picture) { return picture.width * picture.height > Large / 4 ? 10 : 300; });
    texts_.endFrame([](const Picture&) { return 90; });
}

void Renderer::fill(const Rect& area, Color color) {
    const SDL_Rect pixels = toSdl(toPixels_.bounds(area).intersection(clip_));
    const std::uint32_t rgba = color.packed();
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&target_, rgba >> 24, rgba >> 16, rgba >> 8, rgba);
    if (!SDL_RectEmpty(&pixels)) SDL_RenderFillRect(&target_, &pixels);
}

void Renderer::drawSprite(const Sprite& sprite, const Rect& area, Color tint, const SpriteStyle& style) {
    const Vec2 density{toPixels_.right.length(), toPixels_.up.length()};
    const Vec2 size = area.size() * density;
    if (!isDrawable(size)) return;

    // Pixels run downward, so an unmirrored node has a negative determinant.
    SpriteStyle shown = style;
    shown.flipX ^= toPixels_.determinant() > 0;
    const int width = toWhole(size.x);
    const int height = toWhole(size.y);
    const SpriteKey key(&sprite, width, height, style.slice * density.y, tint.packed(), shown.flipX, shown.flipY);
    const Picture& picture = sprites_.get(key, [&] {
        const Pixels& source = sources_.get(&sprite, [&] { return loadPixels(sprite.file); });
        return upload(resample(source, width, height, density.y, tint, shown));
    });
    show(picture, toPixels_.point(area.center()) - size * 0.5F,
         std::atan2(toPixels_.up.x, -toPixels_.up.y) * DegreesPerRadian);
}

// Text stays upright and unmirrored, whichever way its node faces.
void Renderer::drawText(const TextLayout& text, Vec2 topLeft, Color color, const TextOutline& outline) {
    const float density = toPixels_.up.length();
    if (!isDrawable(text.size * density) || outline.width > text.fontSize) return;

    const TextKey key(text.fingerprint, density, color.packed(), outline.width, outline.color.packed());
    const Picture& picture = texts_.get(key, [&] { return upload(rasteriseText(text, density, color, outline)); });
    const Rect block{{topLeft.x, topLeft.y - text.size.y}, {topLeft.x + text.size.x, topLeft.y}};
    const auto margin = static_cast<float>(textMargin(text, density, outline));
    show(picture, toPixels_.bounds(block).min - Vec2{margin, margin}, 0);
}

void Renderer::clipTo(const Rect& area) {
    setClip(clip_.intersection(toPixels_.bounds(area)));
}

void Renderer::setClip(const Rect& pixels) {
    if (pixels.min == clip_.min && pixels.max == clip_.max) return;
    clip_ = pixels;
    const SDL_Rect clip = toSdl(pixels);
    SDL_RenderSetClipRect(&target_, &clip);
}

Renderer::Picture Renderer::upload(const Pixels& pixels) {
    const bool isOpaque = pixels.isOpaque();
    // Streaming, because the software renderer would run-length encode a static texture and draw it more slowly.
    Texture texture(SDL_CreateTexture(&target_, isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, pixels.width, pixels.height));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.argb.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), pixels.width, pixels.height};
}

void Renderer::show(const Picture& picture, Vec2 topLeft, float degreesClockwise) {
    if (const SDL_Rect clip = toSdl(clip_); SDL_RectEmpty(&clip)) return;
    const SDL_Rect place{toWhole(topLeft.x), toWhole(topLeft.y), picture.width, picture.height};
    if (std::abs(degreesClockwise) < 0.01F)
        SDL_RenderCopy(&target_, picture.texture.get(), nullptr, &place);
    else
        SDL_RenderCopyEx(&target_, picture.texture.get(), nullptr, &place, degreesClockwise, nullptr, SDL_FLIP_NONE);
}

}  // namespace wren
