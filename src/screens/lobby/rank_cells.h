// A row of the ranking, and its cell in each of the three lists, which differ only in their order.
#pragma once

#include <cstdint>

#include "platform/json.h"
#include "ui/wrap_group_cell.h"

namespace wren {

struct RankInfo {
    // From one element of the reply's "data_array". Throws JsonError if it lacks a member or its uid is no number.
    static RankInfo read(const Json& entry);

    int uid = 0;
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::int64_t battle_point = 0;
    std::int64_t history_kill_monster = 0;
    std::int64_t history_online_time = 0;
    std::int64_t history_offline_time = 0;
    std::int64_t pass_max_map_id = 0;
    std::int64_t pass_max_map_level = 0;
};

struct RankOrder {
    // Starts the names of the list's widgets and of its cell's layout.
    const char* name;
    bool (*isBefore)(const RankInfo&, const RankInfo&);
};

extern const RankOrder BattlePointRank, LevelRank, MapLevelRank;

class RankCell : public IdCell {
public:
    RankCell(const RankOrder& order, const RankInfo& info, int rank, bool isSelf);

    void onRefresh() override;

private:
    RankInfo info;
    // From 1.
    int rank;
    bool isSelf;
    CellWidget<Text> Rank{this, "Rank"};
    CellWidget<Text> Id{this, "Id"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> BattlePoint{this, "BattlePoint"};
    CellWidget<Text> MapLevel{this, "MapLevel"};
    CellWidget<Image> Medal{this, "Medal"};
    CellWidget<Node> SelfMark{this, "SelfMark"};
};

}  // namespace wren
