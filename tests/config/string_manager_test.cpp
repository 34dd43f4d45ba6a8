/*
 * Checks the texts made from ids, property amounts and level numbers; the first two tests run with
 * every table empty, and the last loads the few names it needs.
 */
#include "config/string_manager.h"

#include "small_tables.h"

namespace wren {
namespace {

using namespace testing;
using namespace StringManager;

using Texts = SmallTables;

TEST_F(Texts, IdsCountFromOneAndOthersHaveNoText) {
    const std::tuple<std::string (*)(int), int, const char*> families[] = {
        {GetJobString, 3, "石头人"},        {GetHeroNameString, 3, "幻能战士"},   {GetNationString, 4, "橙衣军团"},
        {GetNationSubString, 4, "橙衣"},    {GetChallengeLevelString, 6, "创世"}, {GetEquipQualityString, 6, "道品"},
        {GetPropertyString, 38, "普攻增伤"}};
    // Asking for 0 and for lastId + 1 pins both ends of the range, so a family that gains a name
    // needs its row above changed.
    for (const auto& [textOf, lastId, lastText] : families) {
        EXPECT_EQ(textOf(lastId), lastText);
        EXPECT_EQ(textOf(lastId + 1), "");
        EXPECT_EQ(textOf(0), "");
    }
}

TEST_F(Texts, AValueIsShownInItsPropertysMeasure) {
    const auto expect = [](std::initializer_list<int> ids, int type, std::string_view text) {
        for (int id : ids) EXPECT_EQ(GetPropertyValueStr({.id = id, .type = type, .value = 12500}), text) << id;
    };
    // The same 12500 is divided by 1000 for thousands and for seconds, and by 100 for a
    // percentage. Type matters for ids 1 to 3.
    expect({1, 2, 3}, 1, "+12.50K");
    expect({1, 2, 3}, 2, "+125.00%");
    expect({19, 23, 26, 29, 32, 36}, 2, "-12.500秒");
    expect({20, 21, 24, 27, 30, 33, 34, 37}, 2, "+12500");
    expect({0, 4, 18, 22, 35, 38}, 1, "+125.00%");
}

TEST_F(Texts, ALevelIsNamedByRealmStageAndFloor) {
    load("MstLevelNameConfig",
         R"([{"id": 1, "name": "炼气"}, {"id": 24, "name": "金丹"}, {"id": 100, "name": "大乘"}])");
    // 1234 is floor 5 (234 % 10 + 1) of row 24 (234 / 10 + 1), and its thousands choose the
    // prefix. Row 2 is not loaded, so 10 shows a floor alone.
    const std::pair<int, const char*> cases[] = {
        {0, "炼气1层"},    {10, "1层"},        {999, "大乘10层"},    {1234, "星·金丹5层"},   {4999, "魔·大乘10层"},
        {5000, "炼气1层"}, {6999, "大乘10层"}, {7000, "神·炼气1层"}, {12999, "道·大乘10层"}, {13000, "炼气1层"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(getLevelName(level), name);
}

}  // namespace
}  // namespace wren
