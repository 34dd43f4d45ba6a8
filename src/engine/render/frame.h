// The pixels of one frame. Coordinates are pixels from the top left.
#pragma once

#include <memory>

#include "engine/render/pixels.h"

union pixman_image;

namespace wren {

struct ImageReleaser {
    void operator()(pixman_image* image) const;
};
using OwnedImage = std::unique_ptr<pixman_image, ImageReleaser>;

// Pixels that are ready to be drawn many times.
class Picture {
public:
    explicit Picture(Pixels pixels);

    int area() const { return pixels_.width * pixels_.height; }

private:
    friend class Frame;

    Pixels pixels_;
    bool isOpaque_;
    // The part inside its clear margins.
    Rect ink_;
    OwnedImage image_;
};

// Blends with pixman, which is several times faster at it than SDL's software renderer.
class Frame {
public:
    // Over memory that someone else owns: rows of 0x..RRGGBB, `pitch` bytes apart.
    Frame(void* memory, int width, int height, int pitch);
    explicit Frame(Pixels& pixels) : Frame(pixels.argb.data(), pixels.width, pixels.height, pixels.width * 4) {}

    const int width;
    const int height;

    // Put off until something is drawn, and left out if that covers the whole frame.
    void clear(Color color) { pendingClear_ = color; }
    void finish();
    void fill(const Rect& area, Color color);
    // The turn is about the picture's middle.
    void draw(const Picture& picture, Vec2 topLeft, float radiansClockwise, const Rect& clip);

private:
    OwnedImage image_;
    std::optional<Color> pendingClear_;
};

}  // namespace wren
