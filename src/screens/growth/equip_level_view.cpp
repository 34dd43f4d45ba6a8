/*
 * Shows the present equipment level and the map that opens the next one, and starts the challenge
 * for it.
 */
#include "screens/growth/equip_level_view.h"

#include <fmt/core.h>

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "ui/notice_manager.h"

namespace wren {

void UIEquipLevelView::onRefresh() {
    // A need_max_map_id of 5, for example, shows map 4.
    const MstEquipLevel* row = master().getEquipLevel(player().equip_level);
    // A map is reached by clearing the one before it.
    const MstMap* map = row ? master().getMap(std::max(row->need_max_map_id, 0) - 1) : nullptr;
    NowLevel.setText(fmt::format("当前掉落仙器阶级：Lv{}", player().equip_level));
    NextLevel.setText(map ? fmt::format("下一阶挑战需要通关地图：{0}{1}层", map->map_name, map->level_range)
                          : "已达最大阶级");
}

void UIEquipLevelView::onUpgradeBtnClick() {
    // A refused challenge leaves the screen open, without the toast.
    if (!player().challengeEquipLevel()) return;
    toast("发起挑战");
    close();
}

}  // namespace wren
