/*
 * Cuts, splits and recodes text. trim, split and words return views into the caller's text, which
 * has to outlive them, while replaceAll and the two UTF-8 functions build new strings. Decoding
 * takes one character at a time and puts a replacement where a sequence is broken, so bad input
 * does not stop it.
 */
#include "platform/strings.h"

#include <bit>

namespace wren {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr char32_t Replacement = 0xFFFD;

// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 1 for a stray continuation byte, 2 to
    // 4 for a longer sequence. E4 is 11100100, so three bytes, with four bits of the character in
    // this one.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is decoded next, on its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > 0x10FFFF ? Replacement : character;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!(text = trim(text)).empty()) {
        found.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
        text.remove_prefix(found.back().size());
    }
    return found;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position, and the loop would not end.
    if (from.empty()) return text;
    // Goes on after the inserted text, so a `to` that contains `from` is not replaced again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The low byte of the shifted value is the marker: C0, E0 or F0. U+20AC has two trailing
        // bytes and becomes E2 82 AC.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
        bytes += static_cast<char>(lead | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

}  // namespace wren
