// The game's one typeface: its metrics, and its glyphs at any pixel size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace wren {

// How much of each pixel a glyph covers.
struct GlyphMask {
    // From the start of the baseline to the mask's top left corner, with y down.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Throws if the machine has no font.
    static Font& shared();
    ~Font();

    // In font sizes.
    float advance(char32_t character);
    // `spread` thickens the glyph by so many half pixels, for an outline. The mask lasts until the next call.
    const GlyphMask& mask(char32_t character, int pixelSize, int spread);

private:
    struct Faces;

    Font();
    GlyphMask rasterise(char32_t character, int pixelSize);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, GlyphMask> masks_;
    std::size_t maskBytes_ = 0;
};

}  // namespace wren
