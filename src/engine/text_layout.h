// Breaks a text into lines and places its glyphs. The result does not depend on the window's size.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace wren {

struct TextStyle {
    float fontSize = 34;
    // The smallest fraction of the font size to which the text may shrink in order to fit.
    float shrinkLimit = 0.7F;
    // Where the text lies in its box, from (0, 0) for bottom left to (1, 1) for top right.
    Vec2 alignment{0.5F, 0.5F};
    // In font sizes.
    float lineHeight = 1.3F;
    bool wraps = true;
    // Whether <color=#RRGGBB>...</color> colours the text, or shows as it is written.
    bool hasTags = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    // From a colour tag.
    std::optional<Color> color;
    // The start of its baseline: so far right of and so far below the block's top left corner.
    Vec2 offset;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Vec2 size;
    bool overflows = false;
    // Equal for layouts that look the same.
    std::size_t fingerprint = 0;
};

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace wren
