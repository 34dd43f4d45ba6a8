// Small records that the tables, the rules and the screens all share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/big_int.h"
#include "platform/ordered_map.h"

namespace wren {

template <class Value>
struct IdPair {
    int id = 0;
    Value value{};

    bool operator==(const IdPair&) const = default;
};
using IdValuePair = IdPair<int>;
using IdValuePairLong = IdPair<std::int64_t>;
using IdValuePairFloat = IdPair<float>;

// An amount of one BattleProperty. For ids 1 to 3, type 2 means that the value is a percentage.
struct Property {
    int id = 0;
    int type = 0;
    BigInt value;

    bool operator==(const Property&) const = default;
};

// One reward or cost. Type 0 holds a random group, whose alternatives carry running totals out of 10000 as their rate.
struct DropConfigElement {
    DropConfigElement() = default;
    DropConfigElement(int type, int model_id, BigInt count, int rate = 0)
        : type(type), model_id(model_id), count(std::move(count)), rate(rate) {}

    int type = 0;
    int model_id = 0;
    BigInt count;
    int rate = 0;
    std::vector<DropConfigElement> groupArray;

    bool operator==(const DropConfigElement&) const = default;
};
using DropList = std::vector<DropConfigElement>;

// What a view or a rule hands to the next view that it opens, and a task's target.
struct ParamInfo {
    int intParam1 = 0, intParam2 = 0, intParam3 = 0;
    std::string strParam1, strParam2, strParam3;
    std::int64_t longParam1 = 0, longParam2 = 0, longParam3 = 0;
    BigInt bigParam1, bigParam2, bigParam3;
    OrderedMap<int, BigInt> arrayParam1;
};

}  // namespace wren
