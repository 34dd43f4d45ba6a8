// The texts that several rules and screens share.
#pragma once

namespace wren::GameString {

// Holds shared display texts and colours as compile-time constants. In the hero, nation, job,
// quality and property families the number in the name is the id: StringManager lists them in that
// order and picks by position, so a new text must also be added to the list there. The first text
// ends in a space, so that what was gained can be joined straight on.
constexpr const char* STRING_COMMON_1 = "获得 ";
constexpr const char* STRING_COMMON_ERROR_10001 = "游戏出错";
constexpr const char* STRING_COMMON_ERROR_10002 = "货币不足";
constexpr const char* STRING_COMMON_ERROR_10003 = "材料不足";
constexpr const char* STRING_COMMON_ERROR_10004 = "已达最大等级";
constexpr const char* STRING_COMMON_ERROR_10005 = "次数不足";
constexpr const char* STRING_COMMON_ERROR_10006 = "操作失败";
constexpr const char* STRING_COMMON_ERROR_10007 = "条件不满足";
constexpr const char* STRING_COMMON_ERROR_10008 = "境界不足";
constexpr const char* STRING_COMMON_ERROR_10009 = "发起挑战";
constexpr const char* STRING_COMMON_ERROR_10010 = "已加锁，无法操作";

// Ids 1 to 3, as GetHeroNameString takes them.
constexpr const char* STRING_HERO_NAME_1 = "玛斯1号";
constexpr const char* STRING_HERO_NAME_2 = "星际战士";
constexpr const char* STRING_HERO_NAME_3 = "幻能战士";

constexpr const char* STRING_NATION_1 = "湛蓝战队";
constexpr const char* STRING_NATION_2 = "绯红之军";
constexpr const char* STRING_NATION_3 = "起源之地";
constexpr const char* STRING_NATION_4 = "橙衣军团";

// Short forms of the four names above, in the same order: id 2 is "绯红之军" in full and "绯红" here.
// The two families must stay in step.
constexpr const char* STRING_NATION_SUB_1 = "湛蓝";
constexpr const char* STRING_NATION_SUB_2 = "绯红";
constexpr const char* STRING_NATION_SUB_3 = "起源";
constexpr const char* STRING_NATION_SUB_4 = "橙衣";

// The order matches EnumJob: sword, axe, stone.
constexpr const char* STRING_JOB_1 = "剑士";
constexpr const char* STRING_JOB_2 = "刀客";
constexpr const char* STRING_JOB_3 = "石头人";

// Units of large numbers, which go by steps of ten thousand: 万 is 10^4, 亿 is 10^8 and 万亿 is 10^12.
constexpr const char* STRING_CHS_WAN = "万";
constexpr const char* STRING_CHS_YI = "亿";
constexpr const char* STRING_CHS_WAN_YI = "万亿";

constexpr const char* STRING_EQUIP_QUALITY_1 = "凡品";
constexpr const char* STRING_EQUIP_QUALITY_2 = "地品";
constexpr const char* STRING_EQUIP_QUALITY_3 = "天品";
constexpr const char* STRING_EQUIP_QUALITY_4 = "仙品";
constexpr const char* STRING_EQUIP_QUALITY_5 = "神品";
constexpr const char* STRING_EQUIP_QUALITY_6 = "道品";

// Despite the word QUALITY, these are the difficulty texts that GetChallengeLevelString gives for
// levels 1 to 6.
constexpr const char* STRING_CHALLENGE_QUALITY_1 = "普通";
constexpr const char* STRING_CHALLENGE_QUALITY_2 = "困难";
constexpr const char* STRING_CHALLENGE_QUALITY_3 = "精英";
constexpr const char* STRING_CHALLENGE_QUALITY_4 = "地狱";
constexpr const char* STRING_CHALLENGE_QUALITY_5 = "噩梦";
constexpr const char* STRING_CHALLENGE_QUALITY_6 = "创世";

// The numbers are the BattleProperty ids, from attack_point = 1 to normal_attack_rate = 38, so
// they must not be renumbered on their own.
constexpr const char* STRING_PROPERTY_1 = "攻击力";
constexpr const char* STRING_PROPERTY_2 = "防御";
constexpr const char* STRING_PROPERTY_3 = "生命值";
constexpr const char* STRING_PROPERTY_4 = "攻击速度";
constexpr const char* STRING_PROPERTY_5 = "暴击率";
constexpr const char* STRING_PROPERTY_6 = "暴击伤害";
constexpr const char* STRING_PROPERTY_7 = "经验加成";
constexpr const char* STRING_PROPERTY_8 = "金币加成";
constexpr const char* STRING_PROPERTY_9 = "未知属性";
constexpr const char* STRING_PROPERTY_10 = "闪避率";
constexpr const char* STRING_PROPERTY_11 = "吸血率";
constexpr const char* STRING_PROPERTY_12 = "回血率";
constexpr const char* STRING_PROPERTY_13 = "风属加成";
constexpr const char* STRING_PROPERTY_14 = "火属加成";
constexpr const char* STRING_PROPERTY_15 = "冰属加成";
constexpr const char* STRING_PROPERTY_16 = "雷属加成";
constexpr const char* STRING_PROPERTY_17 = "双重施法";
constexpr const char* STRING_PROPERTY_18 = "三重施法";
constexpr const char* STRING_PROPERTY_19 = "技能冷却时间";
constexpr const char* STRING_PROPERTY_20 = "剑灵追击次数";
constexpr const char* STRING_PROPERTY_21 = "剑灵数量";
// From here to 33 the ids go in threes for wind, fire, ice and lightning: added damage, cooldown,
// targets. Fire's cooldown is thus 22 + 3 + 1 = 26, which is huo_attack_speed.
constexpr const char* STRING_PROPERTY_22 = "风法附伤";
constexpr const char* STRING_PROPERTY_23 = "风法冷却";
constexpr const char* STRING_PROPERTY_24 = "风法目标";
constexpr const char* STRING_PROPERTY_25 = "火法附伤";
constexpr const char* STRING_PROPERTY_26 = "火法冷却";
constexpr const char* STRING_PROPERTY_27 = "火法目标";
constexpr const char* STRING_PROPERTY_28 = "冰法附伤";
constexpr const char* STRING_PROPERTY_29 = "冰法冷却";
constexpr const char* STRING_PROPERTY_30 = "冰法目标";
constexpr const char* STRING_PROPERTY_31 = "雷法附伤";
constexpr const char* STRING_PROPERTY_32 = "雷法冷却";
constexpr const char* STRING_PROPERTY_33 = "雷法目标";
constexpr const char* STRING_PROPERTY_34 = "普攻数量";
// The same three for all the spells together, matching the global_skill ids 35 to 37.
constexpr const char* STRING_PROPERTY_35 = "全法附伤";
constexpr const char* STRING_PROPERTY_36 = "全法冷却";
constexpr const char* STRING_PROPERTY_37 = "全法目标";
constexpr const char* STRING_PROPERTY_38 = "普攻增伤";

// Colours are written as #RRGGBB, two hexadecimal digits each for red, green and blue, with no
// alpha.
constexpr const char* COLOR_WHITE = "#FFFFFF";
constexpr const char* COLOR_BLACK = "#000000";
constexpr const char* COLOR_YELLOW = "#D1FF00";
constexpr const char* COLOR_GREEN = "#3EFF00";
constexpr const char* COLOR_GRAY = "#A6A1A1";

}  // namespace wren::GameString
