// What generated equipment is made of, at every tier, and what upgrading it costs.
#include <span>

#include "core/game_ids.h"
#include "tables/tables.h"

namespace wren {
namespace {

// Winning the last stage leads to one more tier.
constexpr int Tiers = EquipStages + 1;

// The ids are those of MstEquipWordConfig.json.
struct Word {
    // Must match an id in that file, because the generated rows refer to words by id alone.
    int id;
    // Grows in a straight line: 200 a tier gives 600 at tier 3.
    int value_a_tier;
};
// These only get values. They are not among the choices that bases() offers, unlike the two lists
// below.
constexpr Word BaseWords[] = {{1001, 20}, {1002, 10}, {1003, 200}};
constexpr Word ExtraWords[] = {{2001, 30}, {2002, 20}, {2003, 100}, {2004, 15}};
constexpr Word AdvanceWords[] = {{3001, 50}, {3002, 50}, {3003, 50}, {3004, 50}};

// `param1` is what may be picked and `param2` its weight.
Json choice(int id, int weight) {
    return Json::object({{"param1", id}, {"param2", weight}});
}

// Equal weights, so each word is as likely as the next.
Json evenChoices(std::span<const Word> words) {
    Json::Array choices;
    for (const Word& word : words) choices.push_back(choice(word.id, 100));
    return choices;
}

// One row for each tier and quality. The weights for 0, 1 and 2 words always add up to 120: they
// are 80, 40, 0 at quality 1, then 40, 40, 40 at quality 3 and 0, 40, 80 at quality 5. A sixth
// quality would make the first weight negative.
Json::Array bases() {
    Json::Array rows;
    for (int tier = 1; tier <= Tiers; ++tier)
        for (int quality = 1; quality <= 5; ++quality)
            appendNumbered(rows, {{"level", tier},
                                  {"quality", quality},
                                  {"sell_coin", (4 + tier) * quality},
                                  {"word_count_array", Json::Array{choice(0, 100 - 20 * quality), choice(1, 40),
                                                                   choice(2, 20 * quality - 20)}},
                                  {"word_type_array", evenChoices(ExtraWords)},
                                  {"advance_word_array", evenChoices(AdvanceWords)}});
    return rows;
}

// Every word at every tier, with the second value twice the first: word 1003 at tier 3 gets 600
// and 1200.
Json::Array wordValues() {
    Json::Array rows;
    // The lists differ in length, so they are viewed as spans to fit in one loop.
    for (auto words : std::initializer_list<std::span<const Word>>{BaseWords, ExtraWords, AdvanceWords})
        for (const Word& word : words)
            for (int tier = 1; tier <= Tiers; ++tier)
                appendNumbered(rows, {{"word_id", word.id},
                                      {"level", tier},
                                      {"property_value1", word.value_a_tier * tier},
                                      {"property_value2", 2 * word.value_a_tier * tier},
                                      {"group_rate_value1", 100},
                                      {"group_rate_value2", 500}});
    return rows;
}

// Splits 100 levels into bands of ten, in each of which the cost rises by a fixed amount a level.
// A row stores the cost and the total reached before its band begins.
Json::Array upgradeBands() {
    constexpr int Levels = 10;
    Json::Array rows;
    int cost = 5;
    int total = 0;
    for (int band = 1; band <= 10; ++band) {
        appendNumbered(rows, {{"min_level", (band - 1) * Levels + 1},
                              {"max_level", band * Levels},
                              {"level_range", Levels},
                              {"cost_item_id", ItemConfigId::upgrade_equip},
                              {"base_cost", cost},
                              {"add_cost", band},
                              {"base_total_cost", total}});
        // Walks through the band to find where the next one starts. Band 1 starts from cost 5 and
        // total 0 and adds 6, 7, up to 15, so band 2 starts from cost 15 and total 105, and band 3
        // from 35 and 365. The cost rises before it is added, so `base_cost` itself is not paid
        // again.
        for (int level = 0; level < Levels; ++level) {
            cost += band;
            total += cost;
        }
    }
    return rows;
}

}  // namespace

// Each table is built on its own, so their order here does not affect the rows.
void addEquipTables(GeneratedTables& tables) {
    tables.push_back({"EquipBase", bases()});
    tables.push_back({"EquipProperty", wordValues()});
    tables.push_back({"EquipUpgrade", upgradeBands()});
}

}  // namespace wren
