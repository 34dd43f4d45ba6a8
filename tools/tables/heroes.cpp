// Heroes, their recruitment and their kill records.
#include <array>

#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

// What the first hero of a quality is like. Each later one is a little stronger and a little dearer.
struct Grade {
    int attack;
    int level_coin;
    // The highest grade's 2,000,000,000 still fits in a 32-bit int, but with little room above it.
    int awakening_coin;
    int awakening_rate;
    int unlock_chips;
    int star_chips;
    // Of each hero, in the ordinary draw and in every tenth.
    std::array<int, 2> weight;
    // The place of a name sets its hero's strength, price and id. All five must be filled, as an
    // omitted one would be a null pointer.
    std::array<const char*, 5> names;
};

constexpr Grade Grades[] = {
    {10, 70, 5'000, 50, 5, 5, {1000, 0}, {"石敢", "阿荇", "圆觉", "燕小翎", "温砚"}},
    {60, 2'500, 200'000, 150, 20, 6, {540, 0}, {"竹青衣", "醉葫翁", "铁山", "符灵儿", "夜无痕"}},
    {400, 40'000, 10'000'000, 500, 40, 8, {200, 1400}, {"洛清漪", "赵惊鸿", "蓝彩蝶", "松鹤子", "岳啸林"}},
    {3'000, 600'000, 200'000'000, 1500, 50, 8, {50, 500}, {"苏绯月", "雷千钧", "凌霜华", "墨幽冥", "琴素心"}},
    {24'000,
     8'000'000,
     2'000'000'000,
     5000,
     250,
     10,
     {10, 100},
     {"凤九霄", "敖沧溟", "太虚真君", "望舒仙子", "玄羽剑尊"}},
};
// The fifth hero of a quality has 1 + 4 * 0.2 = 1.8 times the first one's attack and, by the step
// below, 2.6 times its prices. In the lowest grade that is attack 18 and 182 coins.
constexpr double AttackStep = 0.2;
constexpr double PriceStep = 0.4;
// A bonus to one hero is this many times the bonus to all that comes with it.
constexpr int OwnBonus = 5;

// This hero stands outside the run of ids and has an attack of its own.
constexpr int TapHeroId = 1;
constexpr int TapAttack = 50;
constexpr int IdBeforeFirst = 60000;

// `quality` counts from 1 and `place` from 0 within the quality.
struct Hero {
    int id;
    std::string name;
    int quality;
    int place;

    const Grade& grade() const { return Grades[quality - 1]; }
    std::string path() const { return "Images/elm_harbor/hero/" + std::to_string(id - IdBeforeFirst); }
};

// The one source of ids, used for heroes, recruitment and chips alike, so the three agree. Ids are
// handed out in the order of the grades, 60001 to 60005 for the first and 60021 to 60025 for the
// last. A name put in the middle would shift every id after it.
std::vector<Hero> roster() {
    // With quality 1 and place 0 it shares the grade and prices of hero 60001.
    std::vector<Hero> heroes = {{TapHeroId, "云小川", 1, 0}};
    int id = IdBeforeFirst;
    for (int quality = 1; const Grade& grade : Grades) {
        for (int place = 0; const char* name : grade.names) heroes.push_back({++id, name, quality, place++});
        ++quality;
    }
    return heroes;
}

Json heroRow(const Hero& hero) {
    const Grade& grade = hero.grade();
    // For the tap hero this goes only into `base_attack`; `attack_point` is 50 instead.
    const std::int64_t attack = tidyInteger(grade.attack * (1 + AttackStep * hero.place));
    // A double, so that the dearest awakening, 2,000,000,000 * 2.6, does not overflow an int.
    const double price = 1 + PriceStep * hero.place;
    return Json::object({{"id", hero.id},
                         {"name", hero.name},
                         {"quality", hero.quality},
                         {"path", hero.path()},
                         {"recruit_path", hero.path()},
                         {"unlock_coin", 0},
                         {"attack_point", hero.id == TapHeroId ? TapAttack : attack},
                         {"base_attack", attack},
                         {"level_limit", 100},
                         {"base_upgrade_coin", tidyInteger(grade.level_coin * price)},
                         {"reborn_limit", 25},
                         {"advance_coin", tidyInteger(grade.awakening_coin * price)},
                         {"advance_rate", grade.awakening_rate},
                         {"advance_wear_rate", grade.awakening_rate * OwnBonus},
                         {"unlock_need_chip", grade.unlock_chips},
                         {"star_need_chip", grade.star_chips},
                         {"star_limit", 60}});
}

// Library 1 is the ordinary draw and 2 the tenth. A weight of 0 gives no row, which keeps the two
// lowest qualities out of library 2. The weights add up to 10,000 in each library, and in the
// first that counts the tap hero as a sixth of quality 1: 6000 + 2700 + 1000 + 250 + 50.
Json::Array recruitRows() {
    Json::Array rows;
    for (int library : {1, 2})
        for (const Hero& hero : roster())
            if (const int weight = hero.grade().weight[library - 1])
                appendNumbered(rows, {{"group", 1},
                                      {"lib_type", library},
                                      {"item_type", GainItemType::item},
                                      {"item_id", hero.id},
                                      {"item_count", 1},
                                      {"weight", weight}});
    return rows;
}

// Level 1 needs 90 kills and gives a rate of 100, or 500 to the hero's own. The need grows with
// the cube of the level and the rate with its square, so later levels cost more for each point. At
// level 200 they are about 240 million and 816,000.
Json::Object killRecord(int level) {
    const int rate = 20 * level * (level + 4);
    return {{"need_count", tidyInteger(60 + 30.0 * level * level * level)},
            {"wear_rate", rate * OwnBonus},
            {"normal_rate", rate}};
}

}  // namespace

// Chips carry the hero's id, so the `item_id` of a recruit row names the chip's item.
Json::Array heroChips() {
    Json::Array rows;
    for (const Hero& hero : roster())
        rows.push_back(materialRow(hero.id, hero.name + "碎片", "用于解锁" + hero.name + "，或为其升星。", hero.quality,
                                   hero.path()));
    return rows;
}

void addHeroTables(GeneratedTables& tables) {
    Json::Array heroes;
    for (const Hero& hero : roster()) heroes.push_back(heroRow(hero));
    tables.push_back({"Hero", heroes});
    tables.push_back({"HeroRecruit", recruitRows()});
    // The record has no list behind it: all 200 levels come from the formula.
    tables.push_back({"MonsterRecord", steps(1, 200, killRecord)});
}

}  // namespace wren
