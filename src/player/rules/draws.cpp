// The lotteries and the recruiting of heroes. Nothing is charged or counted until every draw has found a prize.
#include <array>

#include "player/player_module.h"
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

constexpr int CommonPool = 1;
constexpr int RarePool = 2;
// The count runs over all recruits ever made, across calls and groups alike.
constexpr int RecruitsPerRareDraw = 10;

// Adds the prize of one row, drawn by weight. False if the pool is missing or weighs nothing.
bool drawPrize(const auto* pool, const auto& weightOf, DropList& prizes) {
    if (!pool) return false;
    // Places stand in for row ids in the draw, since the id is not needed and a place leads
    // straight back to the row.
    std::vector<IdValuePair> weightsByPlace;
    int place = 0;
    for (const auto& [id, row] : *pool) weightsByPlace.push_back({++place, weightOf(*row)});
    const int drawn = CommonUtil::randomWeightArray(weightsByPlace);
    if (drawn == 0) return false;

    // Places start at 1 so that 0 can mean no draw; place 3 is therefore element 2 of the pool.
    const auto& row = *pool->begin()[drawn - 1].second;
    prizes.emplace_back(row.item_type, row.item_id, row.item_count);
    return true;
}

}  // namespace

// Collects prizes in a local list, then charges, then pays out. A failed draw or charge leaves
// rewardArray, the counters and the pools' level as they were.
bool PlyPlayer::beginLottery(int group, int count, DropList& rewardArray) {
    const Cost price = Cost::diamonds(lotteryPrice(count));
    if (count < 1 || !canAfford({price})) return false;
    // A group with no level yet draws with the weights of level 0.
    const int lotteryLevel = lottery_level_array.valueOr(group, 0);
    const auto weightOf = [lotteryLevel](const MstLottery& row) { return row.weight_array.valueOr(lotteryLevel, 0); };
    DropList prizes;
    for (int i = 0; i < count; ++i)
        if (!drawPrize(master().getLotteryArrayByGroup(group, CommonPool), weightOf, prizes)) return false;
    if (!charge({price})) return false;

    rewardArray = std::move(prizes);
    DropModule::doDrop(rewardArray, nullptr, /*skipTips=*/true);
    PlayerModule::doTask(TaskType::lottery, count);
    addCapped(history_lottery_count, count);
    countLotteryDraws(group, count);
    return commit();
}

// Keeps a lifetime record for groups 1 to 3 and raises the group's lottery level, which selects
// the weights of later draws. Other groups are not counted here.
void PlyPlayer::countLotteryDraws(int group, int count) {
    const std::array records{&lottery_count_record_1, &lottery_count_record_2, &lottery_count_record_3};
    if (group < 1 || group > std::ssize(records)) return;
    addCapped(*records[group - 1], count);

    int& progress = lottery_level_count_array[group];
    addCapped(progress, count);
    // The level rises at most once per call and the surplus carries over: with need_count 10,
    // progress 8 and 5 new draws, 13 becomes 3 and the level goes up by one.
    const MstLotteryLevel* row = master().getLotteryLevel(lottery_level_array[group]);
    if (!row || progress < row->need_count) return;
    progress -= row->need_count;
    ++lottery_level_array[group];
}

// Sums the pool's weights by quality. Qualities without a row stay in the result as 0.
OrderedMap<int, int> PlyPlayer::getLotteryWeightArray(int group, int libId, int level) {
    constexpr int MaxQuality = 7;
    OrderedMap<int, int> weights;
    for (int quality = 1; quality <= MaxQuality; ++quality) weights.add(quality, 0);
    if (const auto* pool = master().getLotteryArrayByGroup(group, libId))
        for (const auto& [id, row] : *pool) addCapped(weights[row->quality], row->weight_array.valueOr(level, 0));
    return weights;
}

bool PlyPlayer::beginHeroRecruit(int group, int count, DropList& rewardArray) {
    const Cost price = Cost::items(RecruitItemId, count);
    if (count < 1 || !canAfford({price})) return false;
    const auto weightOf = [](const MstHeroRecruit& row) { return row.weight; };
    DropList prizes;
    // A 64-bit counter keeps the sum with the record, and the last increment, from overflowing at
    // a very large count.
    for (std::int64_t draw = 1; draw <= count; ++draw) {
        // With a record of 7 and a count of 5, the draws are numbers 8 to 12, so the third one,
        // number 10, uses the rare pool.
        const int pool = (hero_recruit_record + draw) % RecruitsPerRareDraw == 0 ? RarePool : CommonPool;
        if (!drawPrize(master().getHeroRecruitArrayByGroup(group, pool), weightOf, prizes)) return false;
    }
    if (!charge({price})) return false;

    rewardArray = std::move(prizes);
    DropModule::doDrop(rewardArray);
    // The record moves only after payment, so a failed recruit does not bring the next rare draw
    // closer.
    addCapped(hero_recruit_record, count);
    addCapped(history_lottery_count, count);
    return commit();
}

}  // namespace wren
