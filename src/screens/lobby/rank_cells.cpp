#include "screens/lobby/rank_cells.h"

#include <fmt/core.h>

#include <tuple>

#include "config/master_manager.h"
#include "config/string_manager.h"
#include "net/reply.h"
#include "platform/strings.h"
#include "util/common_util.h"

namespace wren {

// A key that sorts downward has `a` and `b` swapped.
const RankOrder BattlePointRank{"BattlePointRank", [](const RankInfo& a, const RankInfo& b) {
                                    return std::tie(b.battle_point, a.uid) < std::tie(a.battle_point, b.uid);
                                }};
const RankOrder LevelRank{"LevelRank", [](const RankInfo& a, const RankInfo& b) {
                              return std::tie(b.level, a.exp) < std::tie(a.level, b.exp);
                          }};
const RankOrder MapLevelRank{"MapLevelRank", [](const RankInfo& a, const RankInfo& b) {
                                 return std::tie(b.pass_max_map_id, b.pass_max_map_level, a.uid) <
                                        std::tie(a.pass_max_map_id, a.pass_max_map_level, b.uid);
                             }};

RankInfo RankInfo::read(const Json& entry) {
    const auto number = [&entry](std::string_view key) -> std::int64_t {
        const Json& value = entry[key];
        return value.is(Json::Kind::String) ? parseNumber<std::int64_t>(value.asString()).value_or(0) : 0;
    };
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

RankCell::RankCell(const RankOrder& order, const RankInfo& info, int rank, bool isSelf)
    : IdCell(std::string(order.name) + "Cell", info.uid), info(info), rank(rank), isSelf(isSelf) {}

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
    Medal->sprite = rank <= Medals ? UIUtil::LoadSprite(fmt::format("Images/ui/medal_{}", rank)) : nullptr;
    SelfMark->setActive(isSelf);
}

}  // namespace wren
