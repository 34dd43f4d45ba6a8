// Each hero's kills, which buy record levels by themselves.
#include "player/rules/rule_kit.h"

namespace wren {

// Creates the hero's record on its first kill, adds the kills with the artifact bonus, then tries
// for a level.
void PlyPlayer::addMonsterRecord(int id, int count) {
    monster_record_array.add(id, PlyMonsterRecord::Create(id, 0, 0));
    addCapped(monster_record_array[id].count, withBonus(count, getArtifactValue(ArtifactType::kill_record)).toInt());
    upgradeMonsterRecord(id);
}

bool PlyPlayer::upgradeMonsterRecord(int id) {
    PlyMonsterRecord* record = monster_record_array.find(id);
    const MstMonsterRecord* row = record ? master().getMonsterRecord(oneMore(record->level)) : nullptr;
    if (!row || record->count < row->need_count) return false;

    // Kills are spent, not just compared: with need_count 50, a count of 65 leaves 15 towards the
    // next level.
    addCapped(record->count, -std::int64_t{row->need_count});
    record->level = row->id;
    return commitGrowth();
}

}  // namespace wren
