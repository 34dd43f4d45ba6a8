/*
 * Pins down the edge cases of the basic value types: big integers, JSON, insertion-ordered maps
 * and UTF-8 text. The tests share no state, and many of their inputs sit at the limit of a range
 * or are malformed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/big_int.h"
#include "platform/json.h"
#include "platform/ordered_map.h"
#include "platform/strings.h"

namespace wren {
namespace {

TEST(BigInt, ParsesOnlyWholeDecimals) {
    EXPECT_EQ(BigInt::parse(" -012 "), BigInt(-12));
    EXPECT_EQ(BigInt::parse("+1000000000000000000000000000000"), BigInt::powerOfTen(30));
    for (const char* text : {"", "-", "1.5", "1e3", "1 2", "0x10", "--1"}) EXPECT_FALSE(BigInt::parse(text)) << text;
}

TEST(BigInt, TruncatesTowardZeroAndSurvivesEveryExtreme) {
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt::truncate(-2.9), -2);
    // NaN becomes a number above 10^38 instead of zero or an exception.
    EXPECT_GT(BigInt::truncate(NAN), BigInt::powerOfTen(38));
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    // Narrowing to an integer clamps to the nearest limit, while 10^39 and 10^400 exceed the
    // largest float and double and become infinity.
    EXPECT_EQ(BigInt::powerOfTen(30).toInt(), INT32_MAX);
    EXPECT_EQ((-BigInt::powerOfTen(30)).toInt64(), INT64_MIN);
    EXPECT_TRUE(std::isinf(BigInt::powerOfTen(39).toFloat()));
    EXPECT_TRUE(std::isinf(BigInt::powerOfTen(400).toDouble()));
}

TEST(Json, ClassifiesNumbersByHowTheyAreWritten) {
    using enum Json::Kind;
    // 2147483648 is one above the largest 32-bit int and so a Long; a point or an exponent makes a
    // Double even of a whole number.
    const std::pair<const char*, Json::Kind> cases[] = {
        {"5", Int}, {"-2147483648", Int}, {"2147483648", Long}, {"5.0", Double}, {"1e2", Double}};
    for (const auto& [text, kind] : cases) EXPECT_EQ(Json::parse(text).kind(), kind) << text;
    // The first is one above the largest 64-bit integer; such numbers read as 0 and do not throw.
    for (const char* tooLong : {"9223372036854775808", "99999999999999999999"})
        EXPECT_EQ(Json::parse(tooLong), Json(0));
}

TEST(Json, KeepsMembersInOrder) {
    const std::string text = R"({"z":1,"a":[true,null,2.0,"玄\n"],"m":{}})";
    EXPECT_EQ(Json::parse(text).dump(), text);
}

TEST(Json, RefusesBadTextAndWrongKinds) {
    // The brackets balance, so the nesting depth alone is the reason to refuse this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"a\":"), deep})
        EXPECT_FALSE(Json::tryParse(text));
    EXPECT_THROW(Json::parse("5.0").asInt(), JsonError);
    EXPECT_THROW(Json::parse("{}")["a"], JsonError);
}

TEST(OrderedMap, KeepsFirstInsertionOrderThroughReplacingAndErasing) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.add(1, 'x'));
    map[1] = 'y';
    map.erase(9);
    EXPECT_EQ(map, (OrderedMap<int, char>{{1, 'y'}, {5, 'c'}}));
    EXPECT_EQ(*map.find(5), 'c');
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé玄😀")), "aé玄😀");
    // E7 8E begins a three-byte character that z cuts short: both bytes give one replacement, and
    // z itself is kept.
    EXPECT_EQ(decodeUtf8("\xE7\x8Ez\xFF"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace wren
