// Small operations on UTF-8 text.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wren {

std::string_view trim(std::string_view text);
// Keeps empty parts: "a..b" gives three.
std::vector<std::string_view> split(std::string_view text, char separator);
// The runs of text between white space.
std::vector<std::string_view> words(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// A malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// The number that the whole text spells in decimal, white space and a plus sign aside; none if it does not fit T.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace wren
