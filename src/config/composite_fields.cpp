// The fields of records that take more than one column or one reader to fill.
#include <fmt/core.h>

#include "config/activity_records.h"
#include "config/battle_records.h"
#include "config/general_records.h"
#include "config/role_records.h"
#include "core/game_ids.h"

namespace wren {

// Runs while the item is still being built, from a field initialiser, so `type` must stay declared
// above paramValue and rewardArray. For other types the content of "param" is not looked at,
// though the column must be present.
MstItemValue MstItem::readValue(const Column& param) const {
    return {type == ItemType::material ? param["value"].asInt() : 0};
}

// A packet lists each reward as an entry of its own; a random packet gives one holder with
// alternatives.
DropList MstItem::readContents(const Column& param) const {
    if (type == ItemType::packet) return param.asRewards();
    if (type == ItemType::random_packet) return param.asGroup();
    return {};
}

// The random holder stays in front: with two fixed rewards the list has three entries.
DropList MstChallenge::join(DropList group, const Column& fixed) {
    for (DropConfigElement& reward : fixed.asRewards()) group.push_back(std::move(reward));
    return group;
}

OrderedMap<int, BigInt> MstRoleProperty::readKinds(bool costs) const {
    static constexpr struct {
        int kind;
        std::string_view cost, value;
    } Kinds[] = {
        {1, "attack_cost_coin", "attack_point"},
        {2, "health_cost_coin", "health_point"},
        {3, "attack_speed_cost_coin", "attack_speed"},
        {4, "critical_rate_cost_coin", "critical_rate"},
        {5, "critical_damage_cost_coin", "critical_damage"},
        {6, "double_skill_cost_coin", "double_skill"},
        {7, "three_skill_cost_coin", "three_skill"},
    };
    OrderedMap<int, BigInt> amounts;
    // A kind whose column holds no floating-point number is left out of the map, not entered as 0:
    // 5.0 adds 5, a plain 5 adds nothing. The column itself must exist.
    for (const auto& [kind, cost, value] : Kinds)
        if (auto amount = column(costs ? cost : value).asOptionalFloatBig()) amounts.add(kind, *std::move(amount));
    return amounts;
}

OrderedMap<int, int> MstLottery::readWeights() const {
    constexpr int Levels = 10;
    OrderedMap<int, int> weights;
    // Reads weight1 to weight10; a row that lacks one of them is refused.
    for (int level = 1; level <= Levels; ++level) weights.add(level, column(fmt::format("weight{}", level)).asInt());
    return weights;
}

ParamInfo MstTask::readTarget(const Column& amount) {
    ParamInfo target;
    target.longParam1 = amount.asLong();
    return target;
}

}  // namespace wren
