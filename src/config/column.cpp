/*
 * Turns the JSON values of a table row into typed fields. Indexing a Column by name or listing its
 * entries gives further Columns with a longer place, and a reader at the end of such a chain
 * converts the value. A JsonError thrown on the way is caught in read and leaves through refuse as
 * std::runtime_error, with the place in front. A Column refers to its Json value without owning
 * it, so the parsed document must outlive it.
 */
#include "config/column.h"

#include <fmt/core.h>

#include <functional>

#include "platform/json.h"

namespace wren {
namespace {

std::string mismatch(std::string_view expected, const Json& found) {
    return fmt::format("expected {}, found {}", expected, found.describe());
}

}  // namespace

BigInt CommonUtil::LoadJsonDataToInt(const Json& data) {
    switch (data.kind()) {
        case Json::Kind::Int:
        case Json::Kind::Long: return data.asLong();
        case Json::Kind::Double: return BigInt::truncate(data.asDouble());
        case Json::Kind::Bool:
        case Json::Kind::Array:
        case Json::Kind::Object: return 0;
        case Json::Kind::String:
            // A string that does not parse leaves the switch and is refused below, just like null.
            if (auto parsed = BigInt::parse(data.asString())) return *std::move(parsed);
            break;
        case Json::Kind::Null: break;
    }
    throw JsonError(mismatch("a number or a string of decimal digits", data));
}

// std::invoke takes both member functions of Json and free functions. decltype(auto) hands a
// reference on as a reference, which asText relies on: a copy made here would be gone before its
// caller could read it.
template <class Reader>
decltype(auto) Column::read(Reader reader) const {
    try {
        return std::invoke(reader, value_);
    } catch (const JsonError& error) {
        refuse(error.what());
    }
}

void Column::refuse(std::string_view complaint) const {
    throw std::runtime_error(place_.empty() ? std::string(complaint)
                                            : fmt::format("column \"{}\": {}", place_, complaint));
}

Column Column::operator[](std::string_view name) const {
    if (!value_.is(Json::Kind::Object)) refuse(mismatch("an object", value_));
    std::string place = place_.empty() ? std::string(name) : fmt::format("{}.{}", place_, name);
    const Json* member = value_.find(name);
    // A missing member has no value of its own, so the parent's stands in for it, just to carry
    // the longer place into the complaint.
    if (!member) Column(value_, place).refuse("expected a value, found none");
    return Column(*member, std::move(place));
}

std::vector<Column> Column::entries() const {
    std::vector<Column> entries;
    // The entries of a whole table are its rows, which the loader numbers itself.
    const auto add = [&](const Json& entry) {
        // The size is read before the entry is added, so the first one is numbered [0]. Members of
        // an object are numbered too, and their names are dropped.
        entries.emplace_back(entry, place_.empty() ? "" : fmt::format("{}[{}]", place_, entries.size()));
    };
    if (value_.is(Json::Kind::Object))
        for (const auto& member : value_.asObject()) add(member.second);
    else
        for (const Json& element : read(&Json::asArray)) add(element);
    return entries;
}

int Column::asInt() const {
    return read(&Json::asInt);
}

std::int64_t Column::asLong() const {
    return read(&Json::asLong);
}

const std::string& Column::asText() const {
    return read(&Json::asString);
}

BigInt Column::asBig() const {
    return read(CommonUtil::LoadJsonDataToInt);
}

std::optional<BigInt> Column::asOptionalFloatBig() const {
    // Null is an error, while an integer, a string or a boolean gives none, which asFloatBig turns
    // into 0.
    if (value_.is(Json::Kind::Null)) refuse(mismatch("a floating-point number", value_));
    if (!value_.is(Json::Kind::Double)) return std::nullopt;
    return BigInt::truncate(value_.asDouble());
}

DropConfigElement Column::asReward() const {
    return {(*this)["type"].asInt(), (*this)["model_id"].asInt(), (*this)["count"].asBig()};
}

DropList Column::asRewards() const {
    DropList rewards;
    for (const Column& entry : entries()) rewards.push_back(entry.asReward());
    return rewards;
}

DropList Column::asGroup() const {
    // The holder exists even when the column has no entries; its groupArray is then empty.
    DropList list(1);
    int total = 0;
    for (const Column& entry : entries()) {
        DropConfigElement& alternative = list.front().groupArray.emplace_back(entry.asReward());
        // Rates of 3000, 2000 and 5000 are stored as 3000, 5000 and 10000. The sum is formed as a
        // BigInt because adding two large ints directly could overflow, which is undefined.
        total = (BigInt(total) + entry["rate"].asInt()).toInt();
        alternative.rate = total;
    }
    return list;
}

std::vector<IdValuePair> Column::asPairs() const {
    std::vector<IdValuePair> pairs;
    for (const Column& entry : entries()) pairs.push_back({entry["param1"].asInt(), entry["param2"].asInt()});
    return pairs;
}

MstProperty Column::asProperty() const {
    // Read ahead of the braces, where id comes first, so that a missing param1 is reported before
    // a missing param2.
    const int type = (*this)["param1"].asInt();
    return {.id = (*this)["param2"].asInt(), .type = type, .value = (*this)["param3"].asBig()};
}

std::vector<int> Column::asIntList() const {
    std::vector<int> numbers;
    for (const Column& entry : entries()) numbers.push_back(entry.asInt());
    return numbers;
}

}  // namespace wren
