/*
 * Turns the strings of one element into typed values. The readers all go through text, which marks
 * an attribute as read, and they report bad values through fail with the place in the layout file.
 * Once an element's readers have run, expectAllRead throws for the first attribute left unmarked,
 * so it must come last.
 */
#include "engine/layout/attributes.h"

#include <fmt/format.h>

#include "platform/strings.h"

namespace wren {

std::string_view Attributes::text(std::string_view name, std::string_view fallback) {
    const Blueprint::Attribute* attribute = blueprint_.find(name);
    if (!attribute) return fallback;
    // The mask has 64 bits, and a shift by 64 or more is undefined. Attributes past the 64th are
    // therefore never marked, and expectAllRead rejects them.
    if (const auto index = attribute - blueprint_.attributes.data(); index < 64) read_ |= std::uint64_t{1} << index;
    return attribute->value.empty() ? fallback : attribute->value;
}

float Attributes::toNumber(std::string_view name, std::string_view word) const {
    constexpr float Largest = 1e6F;
    const auto value = parseNumber<float>(word);
    // Written as a negated comparison so that NaN fails too. The limit also keeps the conversion
    // to int in range.
    if (!value || !(std::abs(*value) <= Largest)) fail(name, "a number");
    return *value;
}

float Attributes::number(std::string_view name, float fallback) {
    const std::string_view value = text(name);
    return value.empty() ? fallback : toNumber(name, value);
}

int Attributes::integer(std::string_view name, int fallback) {
    // The fallback passes through float as well, so it stays exact only up to 2^24.
    const float value = number(name, static_cast<float>(fallback));
    if (value != std::floor(value)) fail(name, "a whole number");
    return static_cast<int>(value);
}

bool Attributes::flag(std::string_view name, bool fallback) {
    return choice(name, {"false", "true"}, fallback) == 1;
}

Color Attributes::color(std::string_view name, Color fallback) {
    const std::string_view value = text(name);
    const auto color = value.empty() ? fallback : Color::parse(value);
    if (!color) fail(name, "#RRGGBB or #RRGGBBAA");
    return *color;
}

int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback) {
    const std::string_view value = text(name);
    // The fallback isn't checked against the options, so a caller can pass -1 to learn that
    // nothing was given, as corner does.
    if (value.empty()) return fallback;
    const auto* found = std::ranges::find(options, value);
    if (found == options.end()) fail(name, fmt::format("one of {}", fmt::join(options, ", ")));
    return static_cast<int>(found - options.begin());
}

std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string_view word : words(text(name))) values.push_back(toNumber(name, word));
    return values;
}

Vec2 Attributes::pair(std::string_view name, Vec2 fallback) {
    const std::vector<float> values = numbers(name);
    if (values.size() > 2) fail(name, "one or two numbers");
    // One number is both front and back: "5" gives (5, 5).
    return values.empty() ? fallback : Vec2{values.front(), values.back()};
}

Vec2 Attributes::extent(std::string_view name, Vec2 fallback) {
    const auto parts = words(text(name));
    if (parts.size() > 2) fail(name, "a width and a height");
    const auto read = [&](std::string_view word) {
        // Negative sizes become 0, so a written -1 can't be taken for Stretch. "* 80" gives (-1,
        // 80).
        return word == "*" ? Stretch : std::max(toNumber(name, word), 0.F);
    };
    return parts.empty() ? fallback : Vec2{read(parts.front()), read(parts.back())};
}

Vec2 Attributes::corner(std::string_view name, Vec2 fallback) {
    const int place = choice(
        name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"}, -1);
    // The names stand in rows of three from the bottom up: "right" is number 5, so row 1 and
    // column 2, which gives (1, 0.5).
    const auto [row, column] = std::div(place, 3);
    return place < 0 ? fallback : Vec2{static_cast<float>(column), static_cast<float>(row)} * 0.5F;
}

void Attributes::fail(std::string_view name, std::string_view expected) const {
    // An absent attribute has no place of its own, so the element's is reported.
    const Blueprint::Attribute* attribute = blueprint_.find(name);
    throw LayoutError(attribute ? attribute->where : blueprint_.where,
                      fmt::format("{} of {} must be {}, not \"{}\"", name, blueprint_.element, expected,
                                  attribute ? attribute->value : ""));
}

void Attributes::expectAllRead() const {
    for (size_t i = 0; i < blueprint_.attributes.size(); ++i) {
        const Blueprint::Attribute& attribute = blueprint_.attributes[i];
        if (i >= 64 || !(read_ >> i & 1))
            throw LayoutError(attribute.where,
                              fmt::format("unknown attribute \"{}\" on {}", attribute.name, blueprint_.element));
    }
}

}  // namespace wren
