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

class RankCell : public IdCell {
public:
    const RankInfo info;
    // From 1. Both are set once the list has been sorted.
    int rank = 0;
    bool isSelf = false;

    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;

protected:
    RankCell(std::string_view layout, const RankInfo& info) : IdCell(layout, info.uid), info(info) {}

private:
    virtual bool isBefore(const RankInfo& other) const = 0;

    CellWidget<Text> Rank{this, "Rank"};
    CellWidget<Text> Id{this, "Id"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> BattlePoint{this, "BattlePoint"};
    CellWidget<Text> MapLevel{this, "MapLevel"};
    CellWidget<Image> Medal{this, "Medal"};
    CellWidget<Node> SelfMark{this, "SelfMark"};
};

struct BattlePointRankCell : RankCell {
    explicit BattlePointRankCell(const RankInfo& row) : RankCell("BattlePointRankCell", row) {}
    bool isBefore(const RankInfo& other) const override;
};

struct LevelRankCell : RankCell {
    explicit LevelRankCell(const RankInfo& row) : RankCell("LevelRankCell", row) {}
    bool isBefore(const RankInfo& other) const override;
};

struct MapLevelRankCell : RankCell {
    explicit MapLevelRankCell(const RankInfo& row) : RankCell("MapLevelRankCell", row) {}
    bool isBefore(const RankInfo& other) const override;
};

}  // namespace wren
