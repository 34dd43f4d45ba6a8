/*
 * Draws a scene by letting each placed graphic call back into the painter methods below. They work
 * from frame_, toPixels_ and clip_, which draw sets beforehand, so they make sense only during
 * that call. Sprites and texts become pictures at their size in pixels, cached under what shapes
 * their look, and the caches age once at the end of each frame.
 */
#include "engine/render/renderer.h"

namespace wren {
namespace {

// No picture is made larger than this a side, whatever a layout asks for.
constexpr float LongestSide = 8192;
constexpr Color Letterbox{0.04F, 0.07F, 0.1F, 1};

// Half a pixel is the least that toWhole rounds up to 1, so no picture gets a side of zero. A NaN
// fails the comparisons too.
bool isDrawable(Vec2 pixels) {
    return pixels.x >= 0.5F && pixels.y >= 0.5F && pixels.x <= LongestSide && pixels.y <= LongestSide;
}

}  // namespace

Viewport::Viewport(int outputWidth, int outputHeight) {
    const Vec2 output{static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    density = std::min(output.x / CanvasSize.x, output.y / CanvasSize.y);
    const Vec2 margin = (output - CanvasSize * density) * 0.5F;
    // The canvas counts upward and pixels downward, hence the negative axis and an origin at the
    // bottom left. A canvas of 1000 by 500 in an output of 1000 by 700 has density 1 and its
    // origin at (0, 600).
    toPixels = {{density, 0}, {0, -density}, {std::floor(margin.x), output.y - std::floor(margin.y)}};
}

void Renderer::draw(Scene& scene, Frame& frame) {
    const Viewport viewport(frame.width, frame.height);
    frame_ = &frame;
    frame.clear(Letterbox);
    for (const PlacedGraphic& placed : placeGraphics(scene)) {
        toPixels_ = viewport.toPixels * placed.toScreen;
        clip_ = viewport.toPixels.bounds(placed.clip);
        placed.graphic->draw(*this);
    }

    frame.finish();

    // Small things come back often and cost little to keep; a backdrop or a window's frame is neither.
    constexpr int LargeSource = 400 * 400;
    const int largePicture = frame.width * frame.height / 4;
    // A limit of 0 drops a large source at the end of the very frame that read it; the sprites
    // made from it stay.
    sources_.endFrame([](const Pixels& source) { return source.width * source.height > LargeSource ? 0 : 60; });
    sprites_.endFrame([=](const Picture& picture) { return picture.area() > largePicture ? 10 : 900; });
    texts_.endFrame([](const Picture&) { return 90; });
}

// A turned area fills its upright bounding box.
void Renderer::fill(const Rect& area, Color color) {
    frame_->fill(toPixels_.bounds(area).intersection(clip_), color);
}

void Renderer::drawSprite(const Sprite& sprite, const Rect& area, Color tint, const SpriteStyle& style) {
    const Vec2 density{toPixels_.right.length(), toPixels_.up.length()};
    const Vec2 size = area.size() * density;
    if (!isDrawable(size)) return;

    // Pixels run downward, so an unmirrored node has a negative determinant.
    SpriteStyle shown = style;
    // One flip is enough for either mirroring, since an upside-down mirror image is a sideways one
    // after a half turn, which the angle below supplies.
    shown.flipX ^= toPixels_.determinant() > 0;
    const int width = toWhole(size.x);
    const int height = toWhole(size.y);
    const SpriteKey key(&sprite, width, height, style.slice * density.y, tint.packed(), shown.flipX, shown.flipY);
    const Picture& picture = sprites_.get(key, [&] {
        // Reached only when the sprite is not cached at this size and look, so the file is not
        // read again for a cached picture.
        const Pixels& source = sources_.get(&sprite, [&] { return loadPixels(sprite.file); });
        return Picture(resample(source, width, height, density.y, tint, shown));
    });
    // The angle is 0 while the node's up points up the screen, and a quarter turn when it points
    // right.
    frame_->draw(picture, toPixels_.point(area.center()) - size * 0.5F, std::atan2(toPixels_.up.x, -toPixels_.up.y),
                 clip_);
}

// Text stays upright and unmirrored, whichever way its node faces.
void Renderer::drawText(const TextLayout& text, Vec2 topLeft, Color color, const TextOutline& outline) {
    const float density = toPixels_.up.length();
    // Limiting the outline to one font size also bounds the margin around the text.
    if (!isDrawable(text.size * density) || outline.width > text.fontSize) return;

    const TextKey key(text.fingerprint, density, color.packed(), outline.width, outline.color.packed());
    const Picture& picture = texts_.get(key, [&] { return Picture(rasteriseText(text, density, color, outline)); });
    const Rect block{{topLeft.x, topLeft.y - text.size.y}, {topLeft.x + text.size.x, topLeft.y}};
    const auto margin = static_cast<float>(textMargin(text, density, outline));
    // Moving back by the margin puts the text's block, not the picture's edge, at the corner.
    frame_->draw(picture, toPixels_.bounds(block).min - Vec2{margin, margin}, 0, clip_);
}

// Can only narrow the clip; draw sets it afresh for the next graphic.
void Renderer::clipTo(const Rect& area) {
    clip_ = clip_.intersection(toPixels_.bounds(area));
}

}  // namespace wren
