/*
 * Turns a string into placed glyphs. readGlyphs decodes it and attaches the tags' colours,
 * breakLines divides the glyphs into lines, and layOutText tries smaller fonts until the lines
 * fit, then sets the offsets. Lines are measured in font sizes, so that the same glyphs can be
 * broken again at each scale. They are spans into the layout's own glyphs, which must not be added
 * to or replaced meanwhile.
 */
#include "engine/text_layout.h"

#include <fmt/core.h>

#include <span>

#include "engine/render/font.h"
#include "platform/strings.h"

namespace wren {
namespace {

// In font sizes: how far a line's ink reaches, and where its baseline lies below the top.
constexpr float InkHeight = 1.05F;
constexpr float Baseline = 0.88F;

using Line = std::span<PlacedGlyph>;

std::vector<PlacedGlyph> readGlyphs(std::string_view text, bool hasTags) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    std::vector<PlacedGlyph> glyphs;
    // A stack, so that tags can nest. The bottom entry stays, for text outside any tag.
    std::vector<std::optional<Color>> colors{std::nullopt};

    while (!text.empty()) {
        // Without a '>' the search gives npos, and adding 1 wraps it to 0, which rules out an
        // opening tag.
        size_t length = text.find('>') + 1;
        const bool opens = hasTags && length > 0 && text.starts_with(Opening);
        if (const auto color =
                opens ? Color::parse(text.substr(Opening.size(), length - Opening.size() - 1)) : std::nullopt) {
            colors.push_back(color);
        } else if (text.starts_with(Closing) && colors.size() > 1) {
            colors.pop_back();
        } else {
            // Searching from 1 takes a '<' that starts no valid tag as plain text, and guarantees
            // that the loop moves on.
            length = std::min(text.find('<', 1), text.size());
            for (const char32_t character : decodeUtf8(text.substr(0, length)))
                glyphs.push_back({character, colors.back(), {}});
        }
        text.remove_prefix(length);
    }
    return glyphs;
}

// Chinese breaks anywhere, except before closing punctuation and after opening; words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    // The space in this list stays at the end of its line: "ab cd" may break before the c, not
    // before the space.
    constexpr std::u32string_view NeverFirst = U"，。、；：！？）》」】…% ";
    constexpr std::u32string_view NeverLast = U"（《「【";
    const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return !(isInWord(before) && isInWord(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

float widthOf(Line line) {
    float width = 0;
    for (const PlacedGlyph& glyph : line) width += Font::shared().advance(glyph.character);
    return width;
}

// How many glyphs go on the first line. The limit is in font sizes.
size_t firstLineLength(Line rest, float limit) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        // The newline belongs to the line that it ends.
        if (rest[i].character == U'\n') return i + 1;
        if (i > 0 && mayBreakBetween(rest[i - 1].character, rest[i].character)) lastBreak = i;
        width += Font::shared().advance(rest[i].character);
        // A line takes at least one glyph, however narrow the limit, or breakLines would never
        // finish. A word with no place to break is cut where it runs over.
        if (width > limit && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return rest.size();
}

std::vector<Line> breakLines(Line rest, float limit) {
    std::vector<Line> lines;
    for (; !rest.empty(); rest = rest.subspan(lines.back().size()))
        lines.push_back(rest.first(firstLineLength(rest, limit)));
    return lines;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    constexpr float ShrinkStep = 0.04F;
    constexpr float Tolerance = 1.001F;
    TextLayout layout{.glyphs = readGlyphs(text, style.hasTags), .size = {}};
    // The height below relies on there being at least one line.
    if (layout.glyphs.empty()) return layout;

    std::vector<Line> lines;
    // With a limit of 0.7 the scales run 1, 0.96 and so on to 0.72, then 0.7. Text that is still
    // too large there is laid out all the same, with overflows set.
    for (float scale = 1;; scale = std::max(scale - ShrinkStep, style.shrinkLimit)) {
        layout.fontSize = style.fontSize * scale;
        // A smaller font fits more font sizes into the box, so the lines are broken anew each
        // time. The tolerance keeps rounding from wrapping a line that just fits.
        lines = breakLines(layout.glyphs, style.wraps ? box.x / layout.fontSize * Tolerance : INFINITY);
        // Three lines at a line height of 1.3 take 2 * 1.3 + 1.05 = 3.65 font sizes.
        Vec2 extent{0, static_cast<float>(lines.size() - 1) * style.lineHeight + InkHeight};
        for (const Line line : lines) extent.x = std::max(extent.x, widthOf(line));
        layout.size = extent * layout.fontSize;
        layout.overflows = layout.size.x > box.x * Tolerance || layout.size.y > box.y * Tolerance;
        if (!layout.overflows || scale <= style.shrinkLimit) break;
    }

    Vec2 pen{0, Baseline * layout.fontSize};
    for (const Line line : lines) {
        // Aligns within the widest line, not within the box.
        pen.x = (layout.size.x - widthOf(line) * layout.fontSize) * style.alignment.x;
        for (PlacedGlyph& glyph : line) {
            glyph.offset = pen;
            pen.x += Font::shared().advance(glyph.character) * layout.fontSize;
        }
        pen.y += style.lineHeight * layout.fontSize;
    }
    // Density, colour and outline are absent, since the renderer's key adds them.
    layout.fingerprint = std::hash<std::string>{}(fmt::format("{} {} {} {} {} {}", layout.fontSize, layout.size.x,
                                                              layout.size.y, style.alignment.x, style.hasTags, text));
    return layout;
}

}  // namespace wren
