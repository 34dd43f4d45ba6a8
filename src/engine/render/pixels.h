// Makes pictures at exactly the size at which they are shown, so that they are sharp and cheap to draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/painter.h"

namespace wren {

inline int toWhole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

// Rows from the top, each pixel 0xAARRGGBB with the colours premultiplied by the opacity.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), argb(static_cast<size_t>(width) * height) {}

    bool isOpaque() const;
};

// Empty, with an error line, if the file is no picture.
Pixels loadPixels(const std::string& file);
// `density` is how many new pixels one pixel of the nine-slice border takes.
Pixels resample(const Pixels& source, int width, int height, float density, Color tint, const SpriteStyle& style);

// The room that rasteriseText leaves on each side of the text's block, in pixels.
int textMargin(const TextLayout& text, float density, const TextOutline& outline);
// `density` is pixels for each unit of the layout.
Pixels rasteriseText(const TextLayout& text, float density, Color color, const TextOutline& outline);

}  // namespace wren
