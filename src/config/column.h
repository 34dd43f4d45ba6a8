// The readers that turn one column of a table's row into a field, and what every record of a table stands on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace wren {

class Json;

// A bonus, written as {"param1": type, "param2": BattleProperty id, "param3": value}.
using MstProperty = Property;

namespace CommonUtil {
// An integer, a string of decimal digits or a floating-point number cut to a whole one. A boolean, an array and an
// object give 0; null and any other string throw JsonError.
BigInt LoadJsonDataToInt(const Json& data);
}  // namespace CommonUtil

// A value of a row, with its place there, such as "reward[2].count". A reader that refuses the value throws
// std::runtime_error with that place, what it expected and what it found.
class Column {
public:
    explicit Column(const Json& value, std::string place = {}) : value_(value), place_(std::move(place)) {}

    // The object's member of that name, which must be present.
    Column operator[](std::string_view name) const;
    // The elements of an array, or the member values of an object.
    std::vector<Column> entries() const;

    int asInt() const;
    std::int64_t asLong() const;
    const std::string& asText() const;
    BigInt asBig() const;
    // Only a floating-point number counts here: 5.0 is 5, but 5 is none.
    std::optional<BigInt> asOptionalFloatBig() const;
    BigInt asFloatBig() const { return asOptionalFloatBig().value_or(0); }

    DropList asRewards() const;
    // A list of one holder, whose alternatives carry the running total of their rates.
    DropList asGroup() const;
    std::vector<IdValuePair> asPairs() const;
    MstProperty asProperty() const;
    std::vector<int> asIntList() const;

private:
    DropConfigElement asReward() const;
    // The reader's result, with this place put in front of its complaint.
    template <class Reader>
    decltype(auto) read(Reader reader) const;
    [[noreturn]] void refuse(std::string_view complaint) const;

    const Json& value_;
    std::string place_;
};

// A record is an aggregate whose fields name their columns in their initialisers, so `MstHero{row}` reads a hero.
class TableRow {
public:
    TableRow(const Column& row) : row_(&row) {}

protected:
    // For initialisers only: the row is gone once the record is built.
    Column column(std::string_view name) const { return (*row_)[name]; }

private:
    const Column* row_;
};

}  // namespace wren
