// Reads one element's attributes by kind. A value of the wrong kind, or an attribute that nobody reads, is an error.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/layout/blueprint.h"

namespace wren {

// Each reader gives its fallback when the attribute is absent or empty, and throws LayoutError for a bad value.
class Attributes {
public:
    explicit Attributes(const Blueprint& blueprint) : blueprint_(blueprint) {}

    std::string_view text(std::string_view name, std::string_view fallback = "");
    float number(std::string_view name, float fallback);
    int integer(std::string_view name, int fallback);
    bool flag(std::string_view name, bool fallback);
    Color color(std::string_view name, Color fallback);
    // The place of the value among the options.
    int choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback);
    // Numbers between blanks.
    std::vector<float> numbers(std::string_view name);
    // "x y", or one number for both.
    Vec2 pair(std::string_view name, Vec2 fallback);
    // A pair in which "*" stands for all that there is, and reads as Stretch.
    Vec2 extent(std::string_view name, Vec2 fallback);
    // "center", "top", "bottom-left" and so on, as fractions of a rectangle.
    Vec2 corner(std::string_view name, Vec2 fallback);

    [[noreturn]] void fail(std::string_view name, std::string_view expected) const;
    void expectAllRead() const;

    static constexpr float Stretch = -1;

private:
    float toNumber(std::string_view name, std::string_view word) const;

    const Blueprint& blueprint_;
    // One bit for each attribute.
    std::uint64_t read_ = 0;
};

}  // namespace wren
