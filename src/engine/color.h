// A colour with its opacity, each from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wren {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);
    // 0xRRGGBBAA.
    std::uint32_t packed() const;
    // "RRGGBBAA".
    std::string toHex() const;

    bool operator==(const Color&) const = default;
};

}  // namespace wren
