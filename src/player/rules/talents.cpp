// The talent tree. Its points are never stored: they follow from the realm level and the talents studied.
#include "player/rules/rule_kit.h"

namespace wren {

int PlyPlayer::getMaxTalentPoint() const {
    constexpr int LevelsPerPoint = 10;
    // Integer division: levels 10 to 19 give 1 point, and those below 10 give none.
    return level / LevelsPerPoint;
}

int PlyPlayer::getRemainTalentPoint() const {
    std::int64_t points = getMaxTalentPoint();
    // Each studied level costs one point: at level 45 with talents at 2 and 1, 4 - 3 leaves 1.
    // Should the studied levels exceed the points, the result is 0 rather than negative.
    for (const auto& [id, talent] : talent_array) points -= talent.level;
    return std::max(capped(points), 0);
}

int PlyPlayer::getTalentStudyPointByGroup(int group) const {
    int sum = 0;
    for (const auto& [floor, points] : getTalentStudyPointByGroupAndFloor(group)) addCapped(sum, points);
    return sum;
}

OrderedMap<int, int> PlyPlayer::getTalentStudyPointByGroupAndFloor(int group) const {
    OrderedMap<int, int> pointsByFloor;
    for (const auto& [id, talent] : talent_array) {
        const MstTalent* row = master().getTalent(id);
        // A talent whose row is missing counts for no group, though getRemainTalentPoint still
        // deducts its levels.
        if (row && row->group == group) addCapped(pointsByFloor[row->floor], talent.level);
    }
    return pointsByFloor;
}

bool PlyPlayer::studyTalent(int id) {
    const MstTalent* row = master().getTalent(id);
    if (!row) return false;
    if (getRemainTalentPoint() <= 0) return refuse(Refusal::Failed);
    // The threshold looks at the points spent in the whole group, on whatever floor.
    if (getTalentStudyPointByGroup(row->group) < row->need_point) return refuse(Refusal::ConditionUnmet);
    const PlyTalent* studied = talent_array.find(id);
    if (studied && studied->level >= row->level_limit) return refuse(Refusal::AtMaxLevel);

    // The increment relies on add keeping an entry that is already there: a first study goes from
    // 0 to 1, a later one from 3 to 4.
    talent_array.add(id, PlyTalent::Create(id, 0));
    ++talent_array[id].level;
    return commitGrowth();
}

bool PlyPlayer::resetTalent() {
    // Refused before the charge, so no item is spent on an empty tree.
    if (talent_array.empty()) return refuse("无法遗忘，请选研习");
    if (!charge({Cost::items(ItemConfigId::talent_item, 1)})) return false;

    // Emptying the array is the whole refund, since the remaining points are worked out from it.
    talent_array.clear();
    recalculate(true);
    return true;
}

}  // namespace wren
