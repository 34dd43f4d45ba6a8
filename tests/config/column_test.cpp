/*
 * Checks how one JSON value is turned into the type a table column needs, and what is said when it
 * cannot be. Values are written as JSON text, and read wraps them in a column named "c" and calls
 * one reader on it. outcome turns the result into text, so that readers of different types fit in
 * one table, while expectComplaint compares the full message of a failure.
 */
#include "config/column.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/json.h"

namespace wren {
namespace {

using namespace testing;

// The reader is passed as a pointer to a member, so one helper serves them all. The parsed value
// is held in a local, so that it outlives the column made from it.
template <class Result>
auto read(Result (Column::*reader)() const, std::string_view written) {
    const Json value = Json::parse(written);
    return (Column(value, "c").*reader)();
}

// Returns the value as text, or "error" if a std::runtime_error was thrown. Another kind of
// exception gets through and fails the test.
template <class Reader>
std::string outcome(Reader reader, std::string_view written) {
    try {
        return fmt::format("{}", read(reader, written));
    } catch (const std::runtime_error&) {
        return "error";
    }
}

template <class Reader>
void expectComplaint(Reader reader, std::string_view written, const std::string& complaint) {
    EXPECT_THAT([&] { read(reader, written); }, ThrowsMessage<std::runtime_error>(complaint)) << written;
}

// asInt stops at 32 bits, so 2147483648, one more than the largest, is an error there and fits
// asLong. A whole number too long for 64 bits gives 0 instead. asBig cuts fractions off toward
// zero, -2.9 to -2, and takes strings of digits, even after a space. asFloatBig reads just numbers
// written with a fraction or an exponent and gives 0 for the other kinds, save null, which no
// reader accepts.
TEST(Columns, EachScalarReaderTakesItsOwnKinds) {
    const struct {
        const char *written, *asInt, *asLong, *asText, *asBig, *asFloatBig;
    } cases[] = {
        {"-5", "-5", "-5", "error", "-5", "0"},
        {"2147483648", "error", "2147483648", "error", "2147483648", "0"},
        {"99999999999999999999", "0", "0", "error", "0", "0"},
        {"5.0", "error", "error", "error", "5", "5"},
        {"-2.9", "error", "error", "error", "-2", "-2"},
        {"2.5e20", "error", "error", "error", "250000000000000000000", "250000000000000000000"},
        {R"(" -1234567890123456789012")", "error", "error", " -1234567890123456789012", "-1234567890123456789012", "0"},
        {R"("1.5")", "error", "error", "1.5", "error", "0"},
        {R"("")", "error", "error", "", "error", "0"},
        {"true", "error", "error", "error", "0", "0"},
        {"[1]", "error", "error", "error", "0", "0"},
        {"{}", "error", "error", "error", "0", "0"},
        {"null", "error", "error", "error", "error", "error"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.written);
        EXPECT_EQ(outcome(&Column::asInt, expected.written), expected.asInt);
        EXPECT_EQ(outcome(&Column::asLong, expected.written), expected.asLong);
        EXPECT_EQ(outcome(&Column::asText, expected.written), expected.asText);
        EXPECT_EQ(outcome(&Column::asBig, expected.written), expected.asBig);
        EXPECT_EQ(outcome(&Column::asFloatBig, expected.written), expected.asFloatBig);
    }
}

// An unusable count such as [1] becomes 0 and its entry stays in the list. The rate in the first
// entry has no effect on the reward.
TEST(Columns, RewardsKeepAnEntryWhoseCountIsNoNumber) {
    EXPECT_EQ(read(&Column::asRewards, R"([{"type": 1, "model_id": 6001, "count": 1e20, "rate": 9},
                                           {"type": 2, "model_id": 1001, "count": [1]}])"),
              (DropList{{1, 6001, BigInt::powerOfTen(20)}, {2, 1001, 0}}));
}

TEST(Columns, AGroupIsOneHolderWithRunningTotals) {
    // Even an empty group gives a list of one holder, so a caller can count on the first element.
    DropList expected(1);
    EXPECT_EQ(read(&Column::asGroup, "[]"), expected);

    expected[0].groupArray.emplace_back(1, 7, 2).rate = 3000;
    // Rates are added up along the list, 3000 and then 3000 + 7000 = 10000, so one roll can be
    // compared with each total in turn.
    expected[0].groupArray.emplace_back(2, 8, 4).rate = 10000;
    EXPECT_EQ(read(&Column::asGroup, R"([{"type": 1, "model_id": 7, "count": 2, "rate": 3000},
                                         {"type": 2, "model_id": 8, "count": 4, "rate": 7000}])"),
              expected);
}

TEST(Columns, ReadsPairsPropertiesAndAnObjectAsAList) {
    EXPECT_THAT(read(&Column::asPairs, R"([{"param2": 30, "param1": 4}])"), ElementsAre(IdValuePair{4, 30}));
    // param1 is the type and param2 the id, the reverse of the order of the fields. The value may
    // be written as a string of digits.
    EXPECT_EQ(read(&Column::asProperty, R"({"param1": 2, "param2": 8, "param3": "500"})"),
              (MstProperty{.id = 8, .type = 2, .value = 500}));
    // The values of an object come in the order they are written: z before a, so 3 before 1.
    EXPECT_THAT(read(&Column::asIntList, R"({"z": 3, "a": 1})"), ElementsAre(3, 1));
}

// The place grows with the depth, by "[0]" for an entry and ".rate" for a field. A missing field
// is "none", which tells it from a written null.
TEST(Columns, AComplaintNamesThePlaceInsideTheColumn) {
    expectComplaint(&Column::asRewards, "7", R"(column "c": expected an array, found the integer 7)");
    expectComplaint(&Column::asPairs, "[null]", R"(column "c[0]": expected an object, found null)");
    expectComplaint(&Column::asIntList, "[1, true]", R"(column "c[1]": expected a 32-bit integer, found true)");
    expectComplaint(&Column::asGroup, R"([{"type": 1, "model_id": 7, "count": 2}])",
                    R"(column "c[0].rate": expected a value, found none)");
    // The line break in the value is escaped again in the message, which therefore stays on one
    // line.
    expectComplaint(&Column::asProperty, R"({"param1": 2, "param2": 8, "param3": "1\n2"})",
                    R"(column "c.param3": expected a number or a string of decimal digits, found the string "1\n2")");
}

}  // namespace
}  // namespace wren
