// Ancient weapons, animals and artifacts, the lotteries that give their chips, and the chips that a level takes.
#include <fmt/format.h>

#include <cmath>

#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

constexpr int Qualities = 7;
constexpr int Forms = 5;

// One kind of companion. Its place in `names` gives both the quality, by row, and the form, by
// column, each counted from 1 in the tables.
struct Family {
    const char* record;
    int first_id;
    // Becomes the `group` of the family's prizes, which keeps the families apart in the shared
    // Lottery table.
    int lottery;
    // The bonus of wearing one, in multiples of the bonus of owning it. Artifacts have an effect instead.
    int wear_factor;
    const char* names[Qualities][Forms];
};

constexpr Family Families[] = {
    {"AncientWeapon",
     100000,
     1,
     10,
     {{"精铁剑", "白蜡枪", "猎户弓", "开山斧", "素纸扇"},
      {"青竹剑", "翠蛇枪", "碧藤弓", "苍松斧", "芭蕉扇"},
      {"秋水剑", "寒江枪", "流霜弓", "破浪斧", "行云扇"},
      {"紫电剑", "惊雷枪", "落星弓", "裂魂斧", "烟霞扇"},
      {"金乌剑", "耀阳枪", "射日弓", "撼岳斧", "流金扇"},
      {"碧落剑", "沧龙枪", "揽月弓", "分海斧", "太清扇"},
      {"焚天剑", "燎原枪", "朱雀弓", "开天斧", "七禽扇"}}},
    {"Animal",
     400000,
     2,
     3,
     {{"灰尾狐", "芦花鹤", "山林虎", "石甲龟", "幼角麟"},
      {"青丘狐", "翠羽鹤", "啸风虎", "绿苔龟", "碧草麟"},
      {"冰魄狐", "凌云鹤", "霜纹虎", "寒潭龟", "踏浪麟"},
      {"幻月狐", "紫霞鹤", "奔雷虎", "星纹龟", "紫电麟"},
      {"金瞳灵狐", "丹阳仙鹤", "金翼飞虎", "洛书神龟", "瑞光麒麟"},
      {"碧霄天狐", "瑶池玉鹤", "御风天虎", "北冥玄武", "沧海玉麟"},
      {"九焰狐仙", "赤霄神鹤", "焚天虎王", "镇狱玄武", "红莲火麟"}}},
    {"Artifact",
     500000,
     3,
     0,
     {{"粗铁鼎", "菱花镜", "晨课钟", "药葫芦", "青石塔"},
      {"百草鼎", "碧潭镜", "松风钟", "翠玉葫芦", "听竹塔"},
      {"寒泉鼎", "水月镜", "镇潮钟", "纳海葫芦", "凌波塔"},
      {"紫烟鼎", "照妖镜", "落魄钟", "紫金葫芦", "锁妖塔"},
      {"九州鼎", "昊阳镜", "金阙钟", "吞云葫芦", "玲珑塔"},
      {"造化鼎", "昆仑镜", "太虚钟", "乾坤葫芦", "通天塔"},
      {"神农鼎", "轮回镜", "混沌钟", "斩仙葫芦", "玄黄塔"}}},
};

// An artifact's form is also its effect's type.
struct Effect {
    const char* text;
    // Multiplied by the quality: 5 gives 5% at quality 1 and 35% at quality 7.
    int percent_a_quality;
};
// The order matters, since the position plus one is written as the artifact's type.
constexpr Effect Effects[Forms] = {{"签到奖励提高", 5},
                                   {"战绩积累加快", 5},
                                   {"挂机积分提高", 2},
                                   {"广告钻石翻倍几率提高", 1},
                                   {"精力加成效果提高", 5}};

// In ten-thousandths, for the first form at level 1.
constexpr int FirstRate = 100;
// Each quality is worth four times the one before, and each form a tenth of the first form more.
// Quality 3, form 2 comes to 100 * 16 * 1.1 = 1760 before tidying.
constexpr double RateAQuality = 4;
constexpr double RateAForm = 0.1;
// The rate for a level is a quarter of the base rate, so four levels add as much as the base.
constexpr int LevelsToDouble = 4;

// The chance of each quality at each lottery level, in ten-thousandths.
constexpr int Odds[][Qualities] = {{8000, 1800, 200, 0, 0, 0, 0},           {6500, 2800, 650, 50, 0, 0, 0},
                                   {5200, 3300, 1300, 190, 10, 0, 0},       {4200, 3400, 1900, 450, 50, 0, 0},
                                   {3400, 3200, 2400, 850, 140, 10, 0},     {2800, 2900, 2700, 1280, 280, 35, 5},
                                   {2300, 2600, 2800, 1700, 500, 85, 15},   {1900, 2300, 2700, 2100, 800, 170, 30},
                                   {1600, 2000, 2500, 2400, 1150, 290, 60}, {1300, 1700, 2300, 2600, 1500, 480, 120}};
// Nine steps for the ten rows of odds: the last level has nothing to lead to. A new row there
// needs a new number here.
constexpr int DrawsToNextLevel[] = {30, 90, 180, 330, 600, 900, 1500, 2400, 3600};

struct Companion {
    int id;
    std::string name;
    int quality;
    int form;
};

// Lists a family by quality, then form. The id holds both: 100000 + 3 * 1000 + 2 = 103002 is the
// ancient weapon of quality 3, form 2. Changing the order of the names would give existing ids to
// other companions.
std::vector<Companion> members(const Family& family) {
    std::vector<Companion> all;
    for (int quality = 1; quality <= Qualities; ++quality)
        for (int form = 1; form <= Forms; ++form)
            all.push_back(
                {family.first_id + quality * 1000 + form, family.names[quality - 1][form - 1], quality, form});
    return all;
}

// The division is between integers and rounds down: a rate of 110 gives 27 a level.
Json::Object bonus(const std::string& kind, std::int64_t rate) {
    return {{kind + "_rate", rate}, {kind + "_level_rate", rate / LevelsToDouble}};
}

Json companionRow(const Family& family, const Companion& one) {
    const auto rate =
        tidyInteger(FirstRate * std::pow(RateAQuality, one.quality - 1) * (1 + RateAForm * (one.form - 1)));
    const auto row = Json::Object{{"id", one.id}, {"name", one.name}, {"quality", one.quality}} + bonus("normal", rate);
    // A wear factor of 0 marks the artifacts, which skip this branch and get an effect below. The
    // price of advancing grows thirtyfold a quality, from 100,000 to about 73 million million, far
    // beyond 32 bits.
    if (family.wear_factor)
        return row + bonus("wear", rate * family.wear_factor) +
               Json::Object{{"advance_coin", tidyInteger(1e5 * std::pow(30, one.quality - 1))}};

    const Effect& effect = Effects[one.form - 1];
    // The text shows whole percents and `value` holds hundredths of one: the first effect at
    // quality 3 reads 15% and is stored as 1500.
    const int percent = effect.percent_a_quality * one.quality;
    return row + Json::Object{{"desc", fmt::format("{}{}%", effect.text, percent)},
                              {"type", one.form},
                              {"value", percent * 100}};
}

// One row for each companion, with a weight column for every lottery level.
Json::Object prize(const Family& family, const Companion& one) {
    Json::Object row = {{"group", family.lottery}, {"lib_type", 1},   {"item_type", GainItemType::item},
                        {"item_id", one.id},       {"item_count", 1}, {"quality", one.quality}};
    // A quality's chance is shared evenly by its five forms: 8000 becomes 1600 each. The odds are
    // all multiples of 5, so nothing is lost in the division and the weights of a lottery still
    // add up to 10,000 at each level. New odds should keep to both rules.
    for (int level = 1; const auto& odds : Odds)
        row.emplace_back(fmt::format("weight{}", level++), odds[one.quality - 1] / Forms);
    return row;
}

}  // namespace

// A chip has the same id as its companion, which is how a prize's `item_id` finds its row in the
// item table.
Json::Array companionChips() {
    Json::Array rows;
    for (const Family& family : Families)
        for (const Companion& one : members(family))
            rows.push_back(materialRow(one.id, one.name, one.name + "的碎片，用于激活与升级。", one.quality,
                                       fmt::format("Images/companion/{}", one.id)));
    return rows;
}

void addCompanionTables(GeneratedTables& tables) {
    // Gathered over all the families, so that the prizes are numbered in a single run.
    Json::Array prizes;
    for (const Family& family : Families) {
        Json::Array rows;
        for (const Companion& one : members(family)) {
            rows.push_back(companionRow(family, one));
            appendNumbered(prizes, prize(family, one));
        }
        tables.push_back({family.record, rows});
    }
    tables.push_back({"Lottery", prizes});
    // Levels count from 1 and the array from 0.
    tables.push_back({"LotteryLevel", steps(1, std::size(DrawsToNextLevel), [](int level) {
                          return Json::Object{{"need_count", DrawsToNextLevel[level - 1]}};
                      })});
    // Rises by one at every even level: 1, 2, 2, 3, 3, up to 51 at level 100.
    tables.push_back({"ChipUpgrade", steps(1, 100, [](int level) {
                          return Json::Object{{"need_chip_count", 1 + level / 2}};
                      })});
}

}  // namespace wren
