/*
 * Draws rectangles and pictures into a pixel buffer with pixman. A picture is examined once, when
 * it is made, for opacity and for the bounds of its visible pixels, which lets drawing skip clear
 * margins and recognise a picture that hides everything beneath. A requested clear stays pending
 * until the next drawing that touches the frame, which either carries it out first or makes it
 * needless. After the last drawing finish has to be called, or a clear with nothing drawn over it
 * is lost.
 */
#include "engine/render/frame.h"

#include <pixman.h>

#include <utility>

namespace wren {
namespace {

pixman_box32_t toBox(const Rect& area) {
    return {toWhole(area.min.x), toWhole(area.min.y), toWhole(area.max.x), toWhole(area.max.y)};
}

Rect inkOf(const Pixels& pixels) {
    // Starts inside out, so the first visible pixel sets every side: one at (3, 5) gives (3, 5) to
    // (4, 6). With none the result is an empty rectangle, and draw returns early.
    Rect ink{{INFINITY, INFINITY}, {0, 0}};
    const std::uint32_t* pixel = pixels.argb.data();
    for (float y = 0; y < static_cast<float>(pixels.height); ++y)
        for (float x = 0; x < static_cast<float>(pixels.width); ++x)
            if (*pixel++ != 0)
                ink = {{std::min(ink.min.x, x), std::min(ink.min.y, y)}, {std::max(ink.max.x, x + 1), y + 1}};
    return ink.empty() ? Rect{} : ink;
}

}  // namespace

void ImageReleaser::operator()(pixman_image* image) const {
    pixman_image_unref(image);
}

// The members are initialised in the order of the class, so pixels_ must stay first: the others
// read it, and image_ goes on using its memory. The format without alpha spares pixman the
// blending.
Picture::Picture(Pixels pixels)
    : pixels_(std::move(pixels)),
      isOpaque_(pixels_.isOpaque()),
      ink_(inkOf(pixels_)),
      image_(pixman_image_create_bits(isOpaque_ ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, pixels_.width, pixels_.height,
                                      pixels_.argb.data(), pixels_.width * 4)) {}

Frame::Frame(void* memory, int width, int height, int pitch)
    : width(width),
      height(height),
      image_(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, static_cast<std::uint32_t*>(memory), pitch)) {}

void Frame::finish() {
    // The exchange empties pendingClear_ before fill runs. As fill calls finish itself, the two
    // would otherwise call each other without end.
    if (const auto color = std::exchange(pendingClear_, {})) fill({{}, {INFINITY, INFINITY}}, *color);
}

void Frame::fill(const Rect& area, Color color) {
    finish();
    // Also cuts the infinite area of a clear to the frame before it is converted to whole pixels.
    const Rect inside = area.intersection({{}, {static_cast<float>(width), static_cast<float>(height)}});
    if (inside.empty()) return;
    // pixman takes 16-bit channels already multiplied by alpha: 1 at alpha 0.5 becomes 32767.
    // Channels and alpha must lie within 0 to 1 to fit.
    const auto level = [color](float channel) { return static_cast<std::uint16_t>(channel * color.a * 0xFFFF); };
    const pixman_color_t premultiplied{level(color.r), level(color.g), level(color.b), level(1)};
    const pixman_box32_t box = toBox(inside);
    pixman_image_fill_boxes(PIXMAN_OP_OVER, image_.get(), &premultiplied, 1, &box);
}

void Frame::draw(const Picture& picture, Vec2 topLeft, float radiansClockwise, const Rect& clip) {
    const Vec2 size{static_cast<float>(picture.pixels_.width), static_cast<float>(picture.pixels_.height)};
    // Whole pixels keep an unturned picture sharp.
    Affine toFrame{.origin = {std::round(topLeft.x), std::round(topLeft.y)}};
    // Below this angle the edge of a picture 1000 pixels wide moves by less than half a pixel.
    const bool isTurned = std::abs(radiansClockwise) > 1e-3F;
    if (isTurned) {
        const Vec2 right{std::cos(radiansClockwise), std::sin(radiansClockwise)};
        // Read from the right: the middle moves to the origin, is turned there, and goes to its
        // place.
        toFrame = Affine{right, {-right.y, right.x}, topLeft + size * 0.5F} * Affine{.origin = size * -0.5F};
    }
    const Rect covered = toFrame.bounds(picture.ink_).intersection(clip);
    if (covered.empty()) return;

    const pixman_box32_t box = toBox(covered);
    const bool coversFrame = box.x1 <= 0 && box.y1 <= 0 && box.x2 >= width && box.y2 >= height;
    // An opaque picture over the whole frame makes the clear needless. A turned one does not
    // count, because its bounds include corners that it leaves bare.
    if (coversFrame && !isTurned && picture.isOpaque_) pendingClear_.reset();
    finish();

    // pixman wants to know where in the picture each pixel of the box comes from.
    const Vec2 start = toFrame.unmap({static_cast<float>(box.x1), static_cast<float>(box.y1)});
    pixman_image* source = picture.image_.get();
    if (isTurned) {
        const auto fixed = [](float value) { return pixman_double_to_fixed(value); };
        // The inverse of a rotation is its transpose, so the axes of toFrame stand here as rows.
        const pixman_transform_t back{{{fixed(toFrame.right.x), fixed(toFrame.right.y), fixed(start.x)},
                                       {fixed(toFrame.up.x), fixed(toFrame.up.y), fixed(start.y)},
                                       {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source, &back);
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    // The transform already contains `start`. Unturned, a picture at x 10 with a box from x 15 is
    // read from column 5.
    const Vec2 offset = isTurned ? Vec2{} : start;
    pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, image_.get(), toWhole(offset.x), toWhole(offset.y), 0, 0,
                             box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
    // The picture is drawn again later, and an unturned draw sets no transform of its own.
    if (isTurned) pixman_image_set_transform(source, nullptr);
}

}  // namespace wren
