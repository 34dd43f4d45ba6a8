/*
 * Turns an entry of the ranking reply into a RankInfo, then draws and orders the cells built from
 * it. The base cell does all the drawing and leaves the order to isBefore, which each list's cell
 * type answers with its own keys.
 */
#include "screens/lobby/rank_cells.h"

#include <fmt/core.h>

#include <tuple>

#include "config/master_manager.h"
#include "config/string_manager.h"
#include "net/reply.h"
#include "platform/strings.h"
#include "util/common_util.h"

namespace wren {

RankInfo RankInfo::read(const Json& entry) {
    // Numbers are expected as strings. Any other kind of value, a bare JSON number included, and
    // text that does not parse become 0.
    const auto number = [&entry](std::string_view key) -> std::int64_t {
        const Json& value = entry[key];
        return value.is(Json::Kind::String) ? parseNumber<std::int64_t>(value.asString()).value_or(0) : 0;
    };
    // Several keys are not named for the field they fill: "max_damage" carries exp,
    // "average_damage" battle_point, "total_equip" the map id and "artifact_count" the map level.
    return {.uid = readIntText(entry["uid"]),
            .level = number("level"),
            .exp = number("max_damage"),
            .battle_point = number("average_damage"),
            .history_kill_monster = number("kill_monster"),
            .history_online_time = number("online_time"),
            .history_offline_time = number("offline_time"),
            .pass_max_map_id = number("total_equip"),
            .pass_max_map_level = number("artifact_count")};
}

void RankCell::onRefresh() {
    constexpr int Medals = 3;
    const int level = static_cast<int>(info.level);
    const MstMap* map = master().getMap(static_cast<int>(info.pass_max_map_id));

    Rank->setText(std::to_string(rank));
    Id->setText(std::to_string(id));
    Level->setText(fmt::format("{}({})", StringManager::getLevelName(level), level));
    BattlePoint->setText(CommonUtil::FormatNumber(info.battle_point));
    MapLevel->setText(map ? fmt::format("{} Lv{}", map->map_name, static_cast<int>(info.pass_max_map_level))
                          : "未知地图");
    // Ranks 1 to 3 load medal_1 to medal_3; from 4 on the sprite is cleared.
    Medal->sprite = rank <= Medals ? UIUtil::LoadSprite(fmt::format("Images/ui/medal_{}", rank)) : nullptr;
    SelfMark->setActive(isSelf);
}

int RankCell::RealCompareTo(const WrapGroupCell& other) const {
    // Never 0: a full tie gives 1 from both sides, so a sort should test for a negative result.
    return isBefore(static_cast<const RankCell&>(other).info) ? -1 : 1;
}

// In all three, a key that sorts downward has its sides swapped.
bool BattlePointRankCell::isBefore(const RankInfo& other) const {
    // With 900 points against 500, 500 < 900 holds and the 900 goes first. Equal points put the
    // smaller uid first.
    return std::tie(other.battle_point, info.uid) < std::tie(info.battle_point, other.uid);
}

bool LevelRankCell::isBefore(const RankInfo& other) const {
    return std::tie(other.level, info.exp) < std::tie(info.level, other.exp);
}

bool MapLevelRankCell::isBefore(const RankInfo& other) const {
    // Map 12 at level 3 precedes map 12 at level 2, which precedes map 11 at level 9.
    return std::tie(other.pass_max_map_id, other.pass_max_map_level, info.uid) <
           std::tie(info.pass_max_map_id, info.pass_max_map_level, other.uid);
}

}  // namespace wren
