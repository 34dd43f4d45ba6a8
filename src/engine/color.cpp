/*
 * Converts colours between hex text, four floats and one 32-bit number with red in the top byte.
 */
#include "engine/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace wren {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything left over refuses
    // the text.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) value = value << 8 | 0xFF;

    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t Color::packed() const {
    const auto byte = [](float channel) {
        // Adding 0.5 rounds to the nearest: 0.5 gives 128.
        return static_cast<std::uint32_t>(std::clamp(channel, 0.F, 1.F) * 255 + 0.5F);
    };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

std::string Color::toHex() const {
    return fmt::format("{:08X}", packed());
}

}  // namespace wren
