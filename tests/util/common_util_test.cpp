/*
 * Checks the helpers for numbers, times, random draws, logging, error reports, versions, JSON and
 * material properties against worked values. Util joins the gmock fixture with TestEngine, whose
 * scripted rolls, device clock and log take the place of chance, time and output. Several helpers
 * are singletons, so tests set their fields directly and then run frames or repeated calls to move
 * them on.
 */
#include "util/common_util.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/widgets/image.h"
#include "support/test_engine.h"
#include "util/battle_utils.h"
#include "util/build_utils.h"
#include "util/error_report.h"
#include "util/game_clock.h"
#include "util/json_serializer.h"
#include "util/logger.h"
#include "util/logger_helper.h"
#include "util/multi_key_dictionary.h"

namespace wren {
namespace {

using namespace testing;
using namespace CommonUtil;

struct Util : Test, TestEngine {};

// Writes itself as {"id": n}. The id -1 stands for a stream that breaks on the way, in either direction.
struct Tag {
    int id = 0;

    Json toJson() const {
        // The same exception type is thrown both ways, since it is the one that the JSON helpers
        // turn into an empty result.
        if (id == -1) throw std::ios_base::failure("disk full");
        return Json::object({{"id", id}});
    }
    static Tag fromJson(const Json& json) {
        if (json["id"].asInt() == -1) throw std::ios_base::failure("disk full");
        return {json["id"].asInt()};
    }
};

TEST_F(Util, FormatsNumbers) {
    // A unit takes over only above its threshold: 10000 stays plain, and exactly a million is
    // still 1000.00K. AA follows T at 10^15. VV stands for 10^78 and is the last unit, so 10^83
    // keeps 100000 in front of it. The negative number gets no unit.
    const std::pair<BigInt, const char*> cases[] = {{10000, "10000"},
                                                    {10001, "10.00K"},
                                                    {10025, "10.03K"},
                                                    {999999, "1000.00K"},
                                                    {1000000, "1000.00K"},
                                                    {1000001, "1.00M"},
                                                    {BigInt::powerOfTen(12) + 1, "1.00T"},
                                                    {BigInt::powerOfTen(16), "10.00AA"},
                                                    {BigInt::powerOfTen(83), "100000.00VV"},
                                                    {-50000, "-50000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text);
    // The remainder of 6789 is cut off; rounding would give 12346.
    EXPECT_EQ(FormatNumber2(123456789), "12345万");
    EXPECT_EQ(FormatNumberPercent(1234, 2), "12.34%");
    // The value counts hundredths of a percent. With 2 it shows two decimals, with 4 none, and
    // 12.5 rounds up to 13.
    EXPECT_EQ(FormatNumberPercent(1250, 4), "13%");
    EXPECT_EQ(GetColorString("x", getColorByQuality(2)), "<color=#2BFF00FF>x</color>");
}

TEST_F(Util, FormatsTimes) {
    // From a day on, only whole days show: 90061 seconds are a day, an hour, a minute and a
    // second. For -30 the hours and minutes divide down to zero and the sign stays with the
    // seconds, while a whole hour below zero gives an empty text.
    const std::pair<int, const char*> cases[] = {{0, "00:00:00"}, {59, "00:00:59"},   {3661, "01:01:01"},
                                                 {90061, "1天"},  {-30, "00:00:-30"}, {-3600, ""}};
    for (const auto& [time, text] : cases) EXPECT_EQ(FormatTime(time), text);
}

TEST_F(Util, AppliesRatesInSinglePrecisionAndNeverForFree) {
    // As a float, 1.15 lies slightly below 1.15. A product in double would be 1149.99998 and be
    // cut to 1149, whereas in single precision it rounds to 1150 first.
    EXPECT_EQ(EnhanceMult(1000, 1.15F), 1150);
    EXPECT_EQ(EnhanceMult(7, 0.5F), 3);
    // A rate that is infinite or no number must end in a huge amount, not in zero or a negative
    // one.
    for (const float rate : {INFINITY, -INFINITY, NAN, 1e38F}) EXPECT_GT(EnhanceMult(1, rate), BigInt::powerOfTen(30));
}

TEST_F(Util, DrawsByWeight) {
    // The weights add up to 4 and the rolls count from 1. Rolls up to 3 fall to 10 and roll 4
    // falls to 30, so 20 with its weight of 0 cannot come up.
    random->rolls = {3, 4};
    const std::vector<IdValuePair> weights{{10, 3}, {20, 0}, {30, 1}};
    EXPECT_EQ(randomWeightArray(weights), 10);
    EXPECT_EQ(randomWeightArray(weights), 30);
    EXPECT_EQ(randomWeightArray({{10, 0}}), 0);
    // An empty list gives 0 as well, so a caller has to check for emptiness before using the
    // index.
    EXPECT_EQ(RandomListIndex(0), 0);
}

TEST_F(Util, TheClockRunsOnFrameTimeForWeeks) {
    EXPECT_EQ(GetCurrentTime(), TestStartTime);
    // The device's clock moves on its own here and must not show in the game's time.
    deviceClock->advance(500);
    GameClock::Instance().systemDeltaTime = 30 * 86400;
    // After 30 days a float has steps of a quarter second, and adding a sixtieth would change
    // nothing. The 150 frames make 2.5 seconds, of which the whole 2 are seen.
    for (int frame = 0; frame < 150; ++frame) GameClock::Instance().systemDeltaTime += 1.F / 60;
    EXPECT_EQ(GetCurrentTime(), TestStartTime + 30 * 86400 + 2);
}

TEST_F(Util, LogsPatternsOnlyWithArguments) {
    Logger::Log("a {0}");
    Logger::Log("a {0}", BigInt(5));
    Logger::LogError("b");
    // Without arguments the braces stay as they are. Errors carry no time in front and go to both
    // lists.
    EXPECT_THAT(log.lines(), ElementsAre("2026-03-10 12:00:00 -- a {0}", "2026-03-10 12:00:00 -- a 5", "b"));
    EXPECT_THAT(log.takeErrors(), ElementsAre("b"));
}

TEST_F(Util, WritesOtherThreadsLinesInTheNextFrame) {
    LoggerHelper::Instance().Startup();
    std::thread([] {
        Logger::LogToMainThread("one");
        Logger::LogErrorToMainThread("two");
    }).join();
    // The thread has been joined, so both lines are already waiting; nothing may be written before
    // a frame runs on the main thread.
    EXPECT_THAT(log.lines(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(log.lines(), ElementsAre(EndsWith("one"), "two", "two \n"));
    log.takeErrors();
}

TEST_F(Util, ReportsErrorsOneReportAtATime) {
    std::vector<std::string> sent;
    std::function<void()> complete;
    ErrorReport& report = ErrorReport::Instance();
    report.m_webClient = [&](const std::string& text, std::function<void()> onComplete) {
        // The callback is kept instead of called, which leaves the first report under way until
        // the test completes it.
        sent.push_back(text);
        complete = std::move(onComplete);
    };
    const auto checkFiveTimes = [] {
        for (int i = 0; i < 5; ++i) Logger::CheckReportError();
    };

    report.m_errorList = {"a", "b"};
    checkFiveTimes();
    report.m_errorList = {"c"};
    checkFiveTimes();
    // Both errors travel in one report. The c is held back while that report is under way, and
    // goes out after complete().
    EXPECT_THAT(sent, ElementsAre("a | \nb | \n"));
    complete();
    checkFiveTimes();
    EXPECT_EQ(sent.back(), "c | \n");
}

TEST_F(Util, ComparesVersions) {
    EXPECT_TRUE(BuildUtils::CheckIsNewVersion("1.2.9", "1.2.10"));
    // Equal and older targets are no news. A version with too few parts is refused silently, while
    // a part that is no number is refused with an error.
    for (const char* source : {"1.3.0", "1.2", "1.2.3", "1.x.3"})
        EXPECT_FALSE(BuildUtils::CheckIsNewVersion(source, "1.2.3")) << source;
    EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith("parse version error. clientversion: 1.x.3")));
}

TEST_F(Util, SerialisesObjectsAndLogsOnlyTheFailuresOfTheStream) {
    EXPECT_EQ(JSONSerliaze(Tag{7}), R"({"id":7})");
    EXPECT_EQ(JSONDeSerliaze<Tag>(R"({"id":7})").value().id, 7);

    EXPECT_EQ(JSONSerliaze(Tag{-1}), std::nullopt);
    EXPECT_EQ(JSONDeSerliaze<Tag>(R"({"id":-1})"), std::nullopt);
    EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith("[JSONSerliaze] 错误：disk full"),
                                              StartsWith("[StringifyHelper] 错误：disk full")));
    // Malformed text is the caller's affair: JsonError passes through and nothing is logged for
    // it.
    EXPECT_THROW(JSONDeSerliaze<Tag>("not json"), JsonError);
}

TEST_F(Util, ChangesOneMaterialPropertyAtATimeAndLooksUpPairsWithoutAddingThem) {
    Image& renderer = engine().scene().create("Renderer").add<Image>();
    BattleUtils::SetRendererMaterialPropertyBlockFloat(renderer, "_Fade", 0.5F);
    BattleUtils::SetRendererMaterialPropertyBlockColor(renderer, "_Tint", Color{1, 0, 0, 1});
    BattleUtils::SetRendererMaterialPropertyBlockFloat(renderer, "_Fade", 0.25F);
    const MaterialPropertyBlock& block = renderer.node().get<Material>()->properties;
    // The second _Fade replaces the first and leaves _Tint alone, so two properties remain.
    EXPECT_EQ(block.size(), 2);
    EXPECT_EQ(std::get<float>(block.at("_Fade")), 0.25F);
    EXPECT_EQ(std::get<Color>(block.at("_Tint")), (Color{1, 0, 0, 1}));

    MultiKeyDictionary<int, int, std::string> pairs;
    EXPECT_FALSE(pairs.ContainsKey(1, 2));
    // The lookup of the pair must not have left an empty inner map under 1, as operator[] would.
    EXPECT_FALSE(pairs.contains(1));
    pairs[1][2] = "a";
    EXPECT_TRUE(pairs.ContainsKey(1, 2));
    EXPECT_FALSE(pairs.ContainsKey(1, 3));
}

}  // namespace
}  // namespace wren
