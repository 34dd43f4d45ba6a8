// The game's one way to show numbers and times, read the clock, draw lots, apply rates and name colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "engine/color.h"
#include "platform/big_int.h"

namespace wren::CommonUtil {

// Plain up to 10000, then two decimals and K, M, B, T, AA, BB and so on to VV.
std::string FormatNumber(const BigInt& value);
// With the units 万, 亿 and 万亿.
std::string FormatNumber2(const BigInt& value);
// With so many decimals; halves round away from zero.
std::string FormatFixed(float value, int decimals);
std::string FormatNumberFloat(float value);
// Ten-thousandths as a percentage. Type 2 shows two decimals, 3 three, 4 none and any other one.
std::string FormatNumberPercent(const BigInt& value, int type);
// "01:02:03", or whole days as "2天".
std::string FormatTime(int time);
// The same for what is left until a moment of the game clock, which stops at zero.
std::string FormatTimeUntil(std::int64_t moment);

// The device clock.
std::int64_t GetOsTime();
// The last server time; the device clock stands in until one arrives.
std::int64_t GetServerTime();
// "Now" for every rule.
int GetCurrentTime();
// The start of the local day, by the device clock.
int GetCurrentDayTime();

// White if the text is no "#RRGGBB" or "#RRGGBBAA".
Color GetColor(std::string_view str);
// The text inside a colour tag.
std::string GetColorString(std::string_view text, Color color);
Color getColorByQuality(int quality);

// Both bounds are inclusive. Without any, from 1 to 10000.
int Random();
int Random(int min, int max);
int RandomListIndex(int listCount);
// The id of one pair, drawn with the values as weights; 0 if they add up to nothing.
int randomWeightArray(const std::vector<IdValuePair>& weightArray);

// The value times the rate, cut to five decimals.
BigInt EnhanceMult(const BigInt& value, float rate);
// Rounds up, and stops at the limits of an int.
int CeilToInt(float value);

}  // namespace wren::CommonUtil
