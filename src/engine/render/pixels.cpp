/*
 * Reads, scales and tints pictures and paints text on the CPU, in premultiplied ARGB. A picture
 * file passes through loadPixels, and resample then weighs its pixels by two tables of taps, one
 * for the rows and one for the columns. For text, rasteriseText stamps one glyph mask after
 * another onto a transparent picture. The colour arithmetic runs on four floats at once, with
 * toSample and toPixel as the way in and out.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>

#include "engine/render/font.h"
#include "engine/render/sdl_handles.h"
#include "platform/log_sink.h"

namespace wren {
namespace {

// Blue, green, red and opacity, from 0 to 255.
using Sample = float __attribute__((vector_size(16)));
using WholeSample = std::int32_t __attribute__((vector_size(16)));

// The lowest byte comes first, so lane 3 is the opacity: 0xFF800040 becomes {64, 0, 128, 255}.
Sample toSample(std::uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<std::int32_t>(argb >> shift & 0xFF); };
    return __builtin_convertvector((WholeSample{channel(0), channel(8), channel(16), channel(24)}), Sample);
}

// The added half makes the truncation round to the nearest. Nothing is clamped, so each lane must
// lie within 0 to 255, or it would spill into its neighbour's byte.
std::uint32_t toPixel(Sample sample) {
    const auto whole = __builtin_convertvector(sample + 0.5F, WholeSample);
    return static_cast<std::uint32_t>(whole[3] << 24 | whole[2] << 16 | whole[1] << 8 | whole[0]);
}

// A factor for each lane rather than a pixel: white at half opacity gives 0.5 in all four.
Sample premultiplied(Color color) {
    return Sample{color.b, color.g, color.r, 1} * color.a;
}

struct Tap {
    int index;
    float weight;
};
using Taps = std::vector<std::vector<Tap>>;

// Maps the old pixels from `begin` to `end` onto `count` new ones. Each new pixel averages the span that it covers,
// or one old pixel's width if that is more: an area filter when shrinking, a linear one when stretching.
void addTaps(Taps& taps, int begin, int end, int count) {
    for (int i = 0; i < count; ++i) {
        // Old pixels for each new one. A count of 0 never gets here, so an empty border divides by
        // nothing.
        const float step = static_cast<float>(end - begin) / static_cast<float>(count);
        const float middle = static_cast<float>(begin) + (static_cast<float>(i) + 0.5F) * step;
        // Cutting the span off at the section's ends keeps the border and the middle from bleeding
        // into each other. Stretching old pixels 0 and 1 onto four, new pixel 1 has its middle at
        // 0.75 and spans 0.25 to 1.25, so it takes 0.75 of the first and 0.25 of the second.
        const float low = std::max(middle - std::max(step, 1.F) / 2, static_cast<float>(begin));
        const float high = std::min(middle + std::max(step, 1.F) / 2, static_cast<float>(end));
        auto& own = taps.emplace_back();
        // Dividing by the span's real width makes the weights add up to 1 even where it was cut
        // off.
        for (float edge = std::floor(low); edge < high; ++edge)
            own.push_back({static_cast<int>(edge), (std::min(edge + 1, high) - std::max(edge, low)) / (high - low)});
    }
}

Taps makeTaps(int oldLength, int newLength, float slice, float density, bool flip) {
    // At least one old pixel is left for the middle, which would otherwise have nothing to draw
    // from.
    const int oldBorder = std::clamp(static_cast<int>(slice), 0, (oldLength - 1) / 2);
    // Half the new length at most, so that the middle's count cannot go negative.
    const int newBorder =
        std::min(static_cast<int>(std::lround(static_cast<float>(oldBorder) * density)), newLength / 2);
    Taps taps;
    addTaps(taps, 0, oldBorder, newBorder);
    addTaps(taps, oldBorder, oldLength - oldBorder, newLength - 2 * newBorder);
    addTaps(taps, oldLength - oldBorder, oldLength, newBorder);
    // Reversing the new pixels also swaps the two borders, while the indices still point into the
    // unflipped source.
    if (flip) std::ranges::reverse(taps);
    return taps;
}

void stamp(Pixels& target, const GlyphMask& mask, int penX, int penY, Color color) {
    const int left = penX + mask.left;
    const int top = penY + mask.top;
    // The bounds cut the mask to the target: with top at -3, the first three rows are skipped.
    for (int y = std::max(0, -top); y < std::min(mask.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(mask.width, target.width - left); ++x) {
            const float coverage = mask.coverage[y * mask.width + x];
            if (coverage == 0) continue;
            std::uint32_t& pixel = target.argb[(top + y) * target.width + left + x];
            const Sample ink = premultiplied(color) * coverage;
            // The ink covers the old pixel by its opacity: ink[3] of 51 keeps 0.8 of what was
            // there.
            pixel = toPixel(ink + toSample(pixel) * (1 - ink[3] / 255));
        }
    }
}

}  // namespace

bool Pixels::isOpaque() const {
    return std::ranges::all_of(argb, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

Pixels loadPixels(const std::string& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    Pixels pixels = loaded ? Pixels(loaded->w, loaded->h) : Pixels();
    // This surface borrows the vector's memory, so the blit converts the file's format straight
    // into the result.
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    // Without this mode SDL would blend a picture that has an alpha channel into the blank target,
    // instead of copying its colours and opacity unchanged.
    if (!loaded || SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
        LogSink::error("cannot read the picture " + file);
    // With the opacity first set to 255, one multiplication scales the colours and restores the
    // opacity: 0x80FF0000 becomes 0x80800000.
    for (std::uint32_t& pixel : pixels.argb)
        if (pixel >> 24 != 0xFF)
            pixel = toPixel(toSample(pixel | 0xFF000000) * (static_cast<float>(pixel >> 24) / 255));
    return pixels;
}

Pixels resample(const Pixels& source, int width, int height, float density, Color tint, const SpriteStyle& style) {
    Pixels result(width, height);
    // Leaves a transparent picture of the size asked for.
    if (source.argb.empty()) return result;
    const Taps columns = makeTaps(source.width, width, style.slice, density, style.flipX);
    const Sample factor = premultiplied(tint);

    std::vector<Sample> row(source.width);
    std::uint32_t* out = result.argb.data();
    // Each new row is first mixed from the old rows at the source's width, then narrowed or
    // widened by the column taps, so one row of floats is enough.
    for (const auto& rowTaps : makeTaps(source.height, height, style.slice, density, style.flipY)) {
        std::ranges::fill(row, Sample{});
        for (const Tap tap : rowTaps) {
            const std::uint32_t* in = &source.argb[static_cast<size_t>(tap.index) * source.width];
            for (Sample& sample : row) sample += toSample(*in++) * tap.weight;
        }
        for (const auto& columnTaps : columns) {
            Sample sum{};
            for (const Tap tap : columnTaps) sum += row[tap.index] * tap.weight;
            *out++ = toPixel(sum * factor);
        }
    }
    return result;
}

// Both rasteriseText and the renderer ask here, so the picture's margin and its shift on the
// screen agree. A font size of 34 with an outline of 2 at density 1 gives 6.08, so 7 pixels.
int textMargin(const TextLayout& text, float density, const TextOutline& outline) {
    return toWhole((text.fontSize * 0.12F + outline.width) * density) + 1;
}

Pixels rasteriseText(const TextLayout& text, float density, Color color, const TextOutline& outline) {
    const int margin = textMargin(text, density, outline);
    const int pixelSize = std::max(toWhole(text.fontSize * density), 1);
    Pixels result(toWhole(text.size.x * density) + 2 * margin, toWhole(text.size.y * density) + 2 * margin);

    const auto paint = [&](const PlacedGlyph& glyph, int spread, Color ink) {
        // The text's opacity also fades outlines and tagged glyphs. Plain glyphs therefore come in
        // with opacity 1, or it would count twice.
        ink.a *= color.a;
        stamp(result, Font::shared().mask(glyph.character, pixelSize, spread),
              margin + toWhole(glyph.offset.x * density), margin + toWhole(glyph.offset.y * density), ink);
    };
    // Dark text on a dark outline would be a blot.
    const bool isLight = std::max({color.r, color.g, color.b}) > 0.25F;
    // All outlines go down before the first glyph, so that none covers a neighbouring letter.
    if (const int spread = toWhole(2 * outline.width * density); spread > 0 && isLight)
        for (const PlacedGlyph& glyph : text.glyphs) paint(glyph, spread, outline.color);
    for (const PlacedGlyph& glyph : text.glyphs)
        paint(glyph, 0, glyph.color.value_or(Color{color.r, color.g, color.b, 1}));
    return result;
}

}  // namespace wren
