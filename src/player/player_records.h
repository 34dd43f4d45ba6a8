// One small record for each kind of thing that the player owns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

namespace wren {

struct PlyItem {
    int id = 0;
    BigInt count;

    static PlyItem Create(int id, BigInt count) { return {id, std::move(count)}; }
    bool operator==(const PlyItem&) const = default;
};

// A word id of 0 marks an absent word.
struct PlyEquip {
    std::int64_t id = 0;
    // The EquipType.
    int type = 0;
    // The equipment tier at which it was generated.
    int level = 0;
    int quality = 0;
    int model_id = 0;
    int img_id = 0;
    int first_name_id = 0;
    int is_lock = 0;
    int upgrade_level = 0;
    int base_word_id = 0;
    std::int64_t base_word_value = 0;
    int base_word_group = 0;
    int extra_word_id_1 = 0;
    std::int64_t extra_word_value_1 = 0;
    int extra_word_group_1 = 0;
    int extra_word_id_2 = 0;
    std::int64_t extra_word_value_2 = 0;
    int extra_word_group_2 = 0;
    std::vector<IdValuePairLong> advance_property_array{};

    // The prefix, then the model's name.
    std::string getName() const;
    bool operator==(const PlyEquip&) const = default;
};

struct PlyHero {
    static constexpr int MaxAdvanceLevel = 400;

    int id = 0;
    int level = 0;
    // The ancient weapon that it wears, 0 for none.
    int wear_equip_id = 0;
    int advance_level = 0;
    int reborn_level = 0;
    int star = 0;

    static PlyHero Create(int id, int level = 0) { return {id, level}; }
    bool operator==(const PlyHero&) const = default;
};

struct LevelledRecord {
    int id = 0;
    int level = 0;

    static LevelledRecord Create(int id, int level = 0) { return {id, level}; }
    bool operator==(const LevelledRecord&) const = default;
};
using PlySkill = LevelledRecord;
using PlyTalent = LevelledRecord;
using PlyRoleForm = LevelledRecord;
using PlyArtifact = LevelledRecord;
using PlyAncientCloth = LevelledRecord;

// A companion that gains levels from chips and is refined with coins.
struct RefinedRecord {
    static constexpr int MaxAdvanceLevel = 100;

    int id = 0;
    int level = 0;
    int advance_level = 0;

    static RefinedRecord Create(int id, int level = 0) { return {id, level}; }
    bool operator==(const RefinedRecord&) const = default;
};
using PlyAnimal = RefinedRecord;
using PlyAncientWeapon = RefinedRecord;

// How often something limited was done today.
struct DailyCount {
    int id = 0;
    int count = 0;

    static DailyCount Create(int id, int count = 0) { return {id, count}; }
    bool operator==(const DailyCount&) const = default;
};
using PlyChallenge = DailyCount;
using PlyShopItem = DailyCount;

struct PlyRoleTalent {
    // The position, 1 to 6.
    int id = 0;
    int talent_id = 0;
    // The re-rolled candidate that waits to be accepted, 0 for none.
    int new_talent_id = 0;

    static PlyRoleTalent Create(int id, int talentId) { return {id, talentId}; }
    bool operator==(const PlyRoleTalent&) const = default;
};

namespace TaskState {
enum : int { running = 0, finished = 1, claimed = 2 };
}

struct PlyTask {
    int id = 0;
    // The TaskType.
    int type = 0;
    BigInt progress;
    int state = TaskState::running;

    static PlyTask Create(int id, int type, BigInt progress, int state) {
        return {id, type, std::move(progress), state};
    }
    bool operator==(const PlyTask&) const = default;
};

// A hero's kills: the record level that they have bought, and those that count toward the next.
struct PlyMonsterRecord {
    int id = 0;
    int level = 0;
    int count = 0;

    static PlyMonsterRecord Create(int id, int level, int count) { return {id, level, count}; }
    bool operator==(const PlyMonsterRecord&) const = default;
};

struct PlyAdvertiseInfo {
    static constexpr int DailyLimit = 50;
    static constexpr int BaseDiamonds = 100;

    // Adverts rewarded today.
    int watch_count = 0;
    // The earliest moment of the next advert.
    int cd_time = 0;
    int total_watch_count = 0;
    int energy_buff_end_time = 0;
    // 1 once today's energy buff is taken.
    int energy_buff_watch_flag = 0;

    bool operator==(const PlyAdvertiseInfo&) const = default;
};

// The value of one BattleProperty. It is never saved.
struct PlyProperty {
    int id = 0;
    BigInt value;

    static PlyProperty Create(int id, BigInt value) { return {id, std::move(value)}; }
};

struct BattleLog {
    int id = 0, time = 0, uid = 0, flag = 0;
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0, param6 = 0, param7 = 0;

    int CompareTo(const BattleLog& other) const { return id < other.id ? -1 : 1; }
};

}  // namespace wren
