// What a graphic can ask to have drawn. Rectangles are in its node's own coordinates.
#pragma once

#include "engine/asset_store.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text_layout.h"

namespace wren {

struct SpriteStyle {
    // The width of the border that keeps its size when the picture is stretched, in the picture's pixels.
    float slice = 0;
    bool flipX = false;
    bool flipY = false;
};

struct TextOutline {
    float width = 0;
    Color color{0.04F, 0.06F, 0.09F, 1};
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual void fill(const Rect& area, Color color) = 0;
    virtual void drawSprite(const Sprite& sprite, const Rect& area, Color tint, const SpriteStyle& style) = 0;
    virtual void drawText(const TextLayout& text, Vec2 topLeft, Color color, const TextOutline& outline) = 0;
    // Narrows the clipping for the rest of this graphic.
    virtual void clipTo(const Rect& area) = 0;
};

}  // namespace wren
