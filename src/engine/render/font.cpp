/*
 * Finds a font through fontconfig and serves its advances and glyph masks through SDL_ttf. The
 * font file is opened twice: one face stays at a large size for measuring, the other changes to
 * the size being drawn. Advances and masks are cached on first use, the masks within a budget. An
 * outline's mask is made by spreading the plain mask of the same character and size, which is
 * cached as well.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/sdl_handles.h"

namespace wren {
namespace {

// Large enough that whole pixels are a precise measure.
constexpr int MeasuringSize = 1000;
// In bytes of coverage, about four million.
constexpr std::size_t MaskBudget = 4 << 20;

struct FontFile {
    std::string path;
    int index = 0;
};

// The brush type if it is installed, or else the best other font that covers Chinese.
FontFile findFontFile() {
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("LXGW WenKai:bold:lang=zh-cn")));
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));

    FcChar8* path = nullptr;
    FontFile file;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("no font found: install fonts-lxgw-wenkai");
    // One file can hold several faces. The index stays 0 if the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    // The string belongs to `match`, so it is copied before that is released.
    file.path = reinterpret_cast<const char*>(path);
    return file;
}

// Stamps the glyph at every offset within reach and keeps the strongest value per pixel, so
// overlaps cannot exceed 255. The mask grows by `reach` on each side, and left and top move out to
// match.
GlyphMask thicken(const GlyphMask& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphMask thick{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach, {}};
    thick.coverage.resize(static_cast<size_t>(thick.width) * thick.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to the radius, then fading to nothing over one pixel. For radius 1.5
            // an offset of 1 weighs 256 and an offset of 2 weighs 128, which turns a coverage of
            // 200 into 100.
            const int weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; weight > 0 && y < glyph.height; ++y) {
                const std::uint8_t* from = glyph.coverage.data() + y * glyph.width;
                std::uint8_t* to = thick.coverage.data() + (y + reach + dy) * thick.width + reach + dx;
                for (int x = 0; x < glyph.width; ++x) to[x] = std::max<int>(to[x], from[x] * weight >> 8);
            }
        }
    }
    return thick;
}

}  // namespace

struct Font::Faces {
    Owned<TTF_Font, TTF_CloseFont> measuring;
    Owned<TTF_Font, TTF_CloseFont> drawing;
    int drawingSize = 0;
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    const FontFile file = findFontFile();
    // The path is copied and the patterns are released by now, so fontconfig can be shut down.
    FcFini();
    TTF_Init();
    for (auto* face : {&faces_->measuring, &faces_->drawing}) {
        face->reset(TTF_OpenFontIndex(file.path.c_str(), MeasuringSize, file.index));
        if (!*face) throw std::runtime_error("cannot open the font " + file.path);
        // Hinting would fit glyphs to the pixel grid, and advances measured at the large size
        // would no longer scale to small ones.
        TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
    }
}

Font::~Font() {
    // The faces must be closed before TTF_Quit, but members are destroyed only after this body.
    faces_.reset();
    TTF_Quit();
}

Font& Font::shared() {
    static Font font;
    return font;
}

float Font::advance(char32_t character) {
    const auto [known, isNew] = advances_.try_emplace(character, 0);
    if (isNew && character >= U' ') {
        int pixels = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // 500 pixels at the measuring size become 0.5 font sizes. Control characters keep the 0
        // they were entered with.
        known->second = static_cast<float>(pixels) / MeasuringSize;
    }
    return known->second;
}

const GlyphMask& Font::mask(char32_t character, int pixelSize, int spread) {
    const std::tuple key(character, pixelSize, spread);
    if (const auto known = masks_.find(key); known != masks_.end()) return known->second;

    // Halved as a float, so that a spread of 3 gives a radius of 1.5.
    GlyphMask made = spread > 0 ? thicken(mask(character, pixelSize, 0), static_cast<float>(spread) / 2)
                                : rasterise(character, pixelSize);
    if ((maskBytes_ += made.coverage.size()) > MaskBudget) {
        // Ends the life of masks returned earlier. `made` is a separate object, so it survives and
        // is stored below.
        masks_.clear();
        maskBytes_ = 0;
    }
    return masks_[key] = std::move(made);
}

GlyphMask Font::rasterise(char32_t character, int pixelSize) {
    if (character <= U' ') return {};
    TTF_Font* face = faces_->drawing.get();
    if (faces_->drawingSize != pixelSize) TTF_SetFontSize(face, faces_->drawingSize = pixelSize);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    int leftmost = 0;
    int highest = 0;
    TTF_GlyphMetrics32(face, character, &leftmost, nullptr, nullptr, &highest, nullptr);
    // If the glyph starts 2 pixels left of the pen, left is -2; if it starts right of it, the gap
    // is already in the surface and left is 0. Likewise an ascent of 20 and a highest point of 23
    // give a top of -23.
    GlyphMask glyph{std::min(leftmost, 0), -std::max(highest, TTF_FontAscent(face)), surface->w, surface->h, {}};
    // The text is rendered in white, so coverage is found in the alpha, the top byte.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) glyph.coverage.push_back(rowOf(*surface, y)[x] >> 24);
    return glyph;
}

}  // namespace wren
