/*
 * Turns ids, property amounts and realm levels into display texts. The id functions each hand a
 * fixed list from GameString to one helper, which picks by position, so the order of a list is the
 * mapping itself. Amounts are formatted by the kind of property. A level is split by its decimal
 * digits, and its stage name is read from the configuration tables.
 */
#include "config/string_manager.h"

#include <fmt/core.h>

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "core/game_string.h"
#include "util/common_util.h"

namespace wren::StringManager {
namespace {

using namespace GameString;

// Ids count from 1.
std::string textOf(int id, std::initializer_list<const char*> texts) {
    // Id 1 takes the first text. The range is checked before the lookup, as 0, a negative id or
    // one past the end would read outside the list.
    return id >= 1 && id <= std::ssize(texts) ? std::data(texts)[id - 1] : "";
}

}  // namespace

std::string GetJobString(int id) {
    return textOf(id, {STRING_JOB_1, STRING_JOB_2, STRING_JOB_3});
}

std::string GetHeroNameString(int id) {
    return textOf(id, {STRING_HERO_NAME_1, STRING_HERO_NAME_2, STRING_HERO_NAME_3});
}

std::string GetNationString(int id) {
    return textOf(id, {STRING_NATION_1, STRING_NATION_2, STRING_NATION_3, STRING_NATION_4});
}

std::string GetNationSubString(int id) {
    return textOf(id, {STRING_NATION_SUB_1, STRING_NATION_SUB_2, STRING_NATION_SUB_3, STRING_NATION_SUB_4});
}

std::string GetChallengeLevelString(int id) {
    return textOf(id, {STRING_CHALLENGE_QUALITY_1, STRING_CHALLENGE_QUALITY_2, STRING_CHALLENGE_QUALITY_3,
                       STRING_CHALLENGE_QUALITY_4, STRING_CHALLENGE_QUALITY_5, STRING_CHALLENGE_QUALITY_6});
}

std::string GetEquipQualityString(int id) {
    return textOf(id, {STRING_EQUIP_QUALITY_1, STRING_EQUIP_QUALITY_2, STRING_EQUIP_QUALITY_3, STRING_EQUIP_QUALITY_4,
                       STRING_EQUIP_QUALITY_5, STRING_EQUIP_QUALITY_6});
}

std::string GetPropertyString(int id) {
    // The positions follow BattleProperty: id 5, critical_rate, takes the fifth text. A text put
    // in the middle would shift the ids after it.
    return textOf(id,
                  {STRING_PROPERTY_1,  STRING_PROPERTY_2,  STRING_PROPERTY_3,  STRING_PROPERTY_4,  STRING_PROPERTY_5,
                   STRING_PROPERTY_6,  STRING_PROPERTY_7,  STRING_PROPERTY_8,  STRING_PROPERTY_9,  STRING_PROPERTY_10,
                   STRING_PROPERTY_11, STRING_PROPERTY_12, STRING_PROPERTY_13, STRING_PROPERTY_14, STRING_PROPERTY_15,
                   STRING_PROPERTY_16, STRING_PROPERTY_17, STRING_PROPERTY_18, STRING_PROPERTY_19, STRING_PROPERTY_20,
                   STRING_PROPERTY_21, STRING_PROPERTY_22, STRING_PROPERTY_23, STRING_PROPERTY_24, STRING_PROPERTY_25,
                   STRING_PROPERTY_26, STRING_PROPERTY_27, STRING_PROPERTY_28, STRING_PROPERTY_29, STRING_PROPERTY_30,
                   STRING_PROPERTY_31, STRING_PROPERTY_32, STRING_PROPERTY_33, STRING_PROPERTY_34, STRING_PROPERTY_35,
                   STRING_PROPERTY_36, STRING_PROPERTY_37, STRING_PROPERTY_38});
}

std::string GetPropertyValueStr(const Property& obj) {
    constexpr int PercentageType = 2;
    // The signs are fixed prefixes and do not come from the value. attack_speed has no case here,
    // so it is shown as a percentage.
    switch (obj.id) {
        case BattleProperty::attack_point:
        case BattleProperty::armor_point:
        case BattleProperty::health_point:
            // These three can be flat or a percentage. Leaving the switch leads to the percentage
            // format at the end.
            if (obj.type == PercentageType) break;
            return "+" + CommonUtil::FormatNumber(obj.value);

        case BattleProperty::sword_speed:
        case BattleProperty::feng_attack_speed:
        case BattleProperty::huo_attack_speed:
        case BattleProperty::bing_attack_speed:
        case BattleProperty::lei_attack_speed:
        case BattleProperty::global_skill_speed:
            // The value is in milliseconds: 250 becomes 0.25 and prints as "-0.250秒".
            return fmt::format("-{}秒", CommonUtil::FormatFixed(obj.value.toFloat() / 1000, 3));

        case BattleProperty::sword_attack_count:
        case BattleProperty::sword_count:
        case BattleProperty::feng_attack_count:
        case BattleProperty::huo_attack_count:
        case BattleProperty::bing_attack_count:
        case BattleProperty::lei_attack_count:
        case BattleProperty::attack_count:
        case BattleProperty::global_skill_count: return "+" + obj.value.toString();

        default: break;
    }
    return "+" + CommonUtil::FormatNumberPercent(obj.value, 2);
}

std::string getLevelName(int level) {
    // Level 1034 gives realm 1, stage row 34 / 10 + 1 = 4 and floor 4 + 1 = 5. The fifth and sixth
    // entries hold their places, so that 7 to 12 meet their own texts.
    const std::string realm =
        textOf(level / 1000, {"星·", "月·", "日·", "魔·", "", "", "神·", "灭·", "雷·", "虚·", "禁·", "道·"});
    // With no such row the stage name is left out, but the realm and the floor are still given.
    const MstLevelName* stage = master().getLevelName(level % 1000 / 10 + 1);
    return fmt::format("{0}{1}{2}层", realm, stage ? stage->name : "", level % 10 + 1);
}

}  // namespace wren::StringManager
