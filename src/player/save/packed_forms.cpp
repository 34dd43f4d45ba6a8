/*
 * Turns records into compact text and back, with a pack and an unpack overload for each type. The
 * numbers are read through one check, so a faulty one throws wherever it stands. An unpack that
 * throws may already have filled part of its target, which should then not be used.
 */
#include "player/save/packed_forms.h"

#include <fmt/ranges.h>

#include <tuple>

#include "platform/json.h"
#include "platform/strings.h"
#include "player/save/damaged_save.h"

namespace wren {

namespace {

// This one list of references sets the order for both writing and reading, so moving or inserting
// a field changes how existing saves are read. It binds to a const piece for writing and to a
// mutable one for reading.
auto packedFields(auto& equip) {
    return std::tie(equip.id, equip.type, equip.level, equip.quality, equip.model_id, equip.img_id, equip.first_name_id,
                    equip.is_lock, equip.upgrade_level, equip.base_word_id, equip.base_word_value,
                    equip.base_word_group, equip.extra_word_id_1, equip.extra_word_value_1, equip.extra_word_group_1,
                    equip.extra_word_id_2, equip.extra_word_value_2, equip.extra_word_group_2);
}

template <class Number>
Number required(std::optional<Number> parsed, std::string_view text) {
    if (!parsed) throw DamagedSave("expected a number, found " + Json(std::string(text)).describe());
    return *std::move(parsed);
}

// Limited to built-in integers; a BigInt goes to its own overload below.
template <std::integral Number>
void unpack(std::string_view text, Number& number) {
    number = required(parseNumber<Number>(text), text);
}

}  // namespace

std::string pack(const BigInt& number) {
    return number.toString();
}

std::string pack(const PlyItem& item) {
    return fmt::format("{}_{}", item.id, item.count);
}

std::string pack(const PlyEquip& equip) {
    return fmt::format("{}", fmt::join(packedFields(equip), "_"));
}

std::string pack(const std::vector<IdValuePairLong>& advanceWords) {
    std::string text;
    // The separator is left out while the text is still empty: the pairs 3, 50 and 4, 60 give
    // 3_50_4_60.
    for (const auto& [id, value] : advanceWords)
        fmt::format_to(std::back_inserter(text), "{}{}_{}", text.empty() ? "" : "_", id, value);
    return text;
}

void unpack(std::string_view text, BigInt& number) {
    number = required(BigInt::parse(text), text);
}

void unpack(std::string_view text, PlyItem& item) {
    const std::vector<std::string_view> pieces = split(text, '_');
    unpack(pieces.front(), item.id);
    // A text with an id alone leaves the count as it was.
    if (pieces.size() > 1) unpack(pieces[1], item.count);
}

void unpack(std::string_view text, PlyEquip& equip) {
    const std::vector<std::string_view> pieces = split(text, '_');
    const auto unpackAll = [&pieces](auto&... fields) {
        // Checked before any field is filled, since the steps below do not look for the end.
        // Pieces beyond the last field are ignored.
        if (pieces.size() < sizeof...(fields)) throw DamagedSave("a piece of equipment has too few values");
        // The fold below runs from left to right, so each piece meets the field at its own place
        // in packedFields.
        auto piece = pieces.begin();
        (unpack(*piece++, fields), ...);
    };
    std::apply(unpackAll, packedFields(equip));
}

void unpack(std::string_view text, std::vector<IdValuePairLong>& advanceWords) {
    const std::vector<std::string_view> pieces = split(text, '_');
    // Two pieces make a pair, so 4 pieces give 2. An empty text gives no pair, and an empty list
    // thus survives writing and reading.
    advanceWords.resize(pieces.size() / 2);
    auto piece = pieces.begin();
    for (auto& [id, value] : advanceWords) {
        unpack(*piece++, id);
        unpack(*piece++, value);
    }
}

}  // namespace wren
