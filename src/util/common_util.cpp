/*
 * Turns numbers and times into display text, and gives the rules their clock and their luck.
 * FormatNumber divides as BigInt until the rest suits a float, and FormatFixed does the rounding
 * for it and for the percentages. The current time is the stored server time plus the frame time
 * gathered since. Draws go through one helper on the machine's random source.
 */
#include "util/common_util.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/game_string.h"
#include "platform/machine.h"
#include "platform/strings.h"
#include "util/game_clock.h"

namespace wren::CommonUtil {
namespace {

// A value above the threshold is shown in thousands of the divisor.
struct Rung {
    BigInt threshold;
    BigInt divisor;
    std::string suffix;
};

// From M on, a rung's threshold is a thousand times its divisor: M has 1000000 and 1000, B has
// 1000000000 and 1000000. K starts at 10000 instead, so four-digit numbers stay plain.
std::vector<Rung> makeLadder() {
    std::vector<Rung> ladder{{10000, 1, "K"}};
    const auto climb = [&ladder](std::string suffix) {
        const BigInt divisor = ladder.back().divisor * 1000;
        ladder.push_back({divisor * 1000, divisor, std::move(suffix)});
    };
    for (const char* suffix : {"M", "B", "T"}) climb(suffix);
    for (char letter = 'A'; letter <= 'V'; ++letter) climb(std::string(2, letter));
    return ladder;
}

// The added 1 makes max itself a possible result. In 64 bits it cannot overflow for the largest
// int.
std::int64_t draw(std::int64_t min, std::int64_t max) {
    return engine().machine().random().range(min, max + 1);
}

}  // namespace

std::string FormatNumber(const BigInt& value) {
    static const std::vector<Rung> ladder = makeLadder();
    // Finds the first threshold not below the value, so the rung before it is the last one
    // exceeded: 10000 stays plain and 10001 becomes "10.00K". 1234567 is cut to 1234 by the
    // divisor of M and shown as "1.23M".
    const auto above = std::ranges::lower_bound(ladder, value, {}, &Rung::threshold);
    if (above == ladder.begin()) return value.toString();
    const Rung& rung = above[-1];
    return FormatFixed((value / rung.divisor).toFloat() / 1000, 2) + rung.suffix;
}

// Whole units, with the rest cut off: 12345678 is divided by 10000 and shows 1234 with the unit.
// The largest limit has to be tested first, since a huge value exceeds the smaller ones too.
std::string FormatNumber2(const BigInt& value) {
    const auto in = [&value](unsigned zeros, std::string_view unit) {
        return fmt::format("{0}{1}", value / BigInt::powerOfTen(zeros), unit);
    };
    if (value > 9999999999999999) return in(12, GameString::STRING_CHS_WAN_YI);
    if (value > 99999999999) return in(8, GameString::STRING_CHS_YI);
    if (value > 9999999) return in(4, GameString::STRING_CHS_WAN);
    return value.toString();
}

std::string FormatFixed(float value, int decimals) {
    // Rounds the shortest decimal that names the float, so that 10.025 is a half although the float lies just below it.
    const double decimal = parseNumber<double>(fmt::format("{}", value)).value_or(value);
    // The nudge is a millionth of the last shown place and points away from zero. With two
    // decimals 10.025 becomes 10.02500001 and prints as 10.03, and -10.025 as -10.03.
    const double unit = std::pow(10.0, -decimals);
    return fmt::format("{:.{}f}", decimal + std::copysign(unit * 1e-6, decimal), decimals);
}

std::string FormatNumberFloat(float value) {
    return FormatFixed(value, 2);
}

std::string FormatNumberPercent(const BigInt& value, int type) {
    const int decimals = type == 2 ? 2 : type == 3 ? 3 : type == 4 ? 0 : 1;
    return FormatFixed(value.toFloat() / 100, decimals) + "%";
}

// Division cuts toward zero, so a small negative time has its sign in the seconds alone: -5 gives
// "00:00:-05", while -60 gives an empty text. 90000 shows one day and drops the remaining hour.
std::string FormatTime(int time) {
    const int days = time / 86400;
    const int hours = time / 3600 % 24;
    const int minutes = time / 60 % 60;
    const int seconds = time % 60;
    if (days > 0) return fmt::format("{}天", days);
    if (hours < 0 || minutes < 0) return "";
    return fmt::format("{:02}:{:02}:{}{:02}", hours, minutes, seconds < 0 ? "-" : "", std::abs(seconds));
}

std::string FormatTimeUntil(std::int64_t moment) {
    return FormatTime(BigInt(std::max<std::int64_t>(moment - GetCurrentTime(), 0)).toInt());
}

std::int64_t GetOsTime() {
    return static_cast<std::int64_t>(engine().machine().clock().now());
}

// The first read stores the device time, so later reads give that same moment until setServerTime
// replaces it. GetCurrentTime adds what has passed since.
std::int64_t GetServerTime() {
    GameClock& clock = GameClock::Instance();
    if (clock.serverTime == 0) clock.serverTime = GetOsTime();
    return clock.serverTime;
}

int GetCurrentTime() {
    return static_cast<int>(GetServerTime() + static_cast<std::int64_t>(GameClock::Instance().systemDeltaTime));
}

int GetCurrentDayTime() {
    return static_cast<int>(localMidnight(GetOsTime()));
}

Color GetColor(std::string_view str) {
    return Color::parse(str).value_or(Color{});
}

std::string GetColorString(std::string_view text, Color color) {
    return fmt::format("<color=#{0}>{1}</color>", color.toHex(), text);
}

// Qualities count from 1 to 7; others get the default colour.
Color getColorByQuality(int quality) {
    constexpr std::array Colors{"#FFFFFF", "#2BFF00", "#08EBFF", "#C388FF", "#FFBE64", "#00FFDD", "#FF4326"};
    return quality >= 1 && quality <= std::ssize(Colors) ? GetColor(Colors[quality - 1]) : Color{};
}

int Random() {
    return Random(1, 10000);
}

int Random(int min, int max) {
    return static_cast<int>(draw(min, max));
}

int RandomListIndex(int listCount) {
    return Random(1, listCount) - 1;
}

int randomWeightArray(const std::vector<IdValuePair>& weightArray) {
    std::int64_t sum = 0;
    for (const IdValuePair& pair : weightArray) sum += pair.value;
    if (sum <= 0) return 0;

    // Takes the weights off the draw until nothing is left. With weights 20, 30 and 50 a draw of
    // 35 leaves 15, then -15, and picks the second pair. A weight of 0 is not picked, as the draw
    // is still above 0 when its turn comes.
    std::int64_t left = draw(1, sum);
    for (const IdValuePair& pair : weightArray)
        if ((left -= pair.value) <= 0) return pair.id;
    return 0;
}

// The rate becomes a whole number of hundred-thousandths, so large values lose no digits in the
// product, and the division cuts the fraction: 999 x 115000 / 100000 gives 1148.
BigInt EnhanceMult(const BigInt& value, float rate) {
    // Single precision on purpose: a double makes 1000 x 1.15 come to 1149.
    return value * BigInt::truncate(rate * 100000.F) / 100000;
}

int CeilToInt(float value) {
    return BigInt::truncate(std::ceil(value)).toInt();
}

}  // namespace wren::CommonUtil
