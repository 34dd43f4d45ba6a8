/*
 * Draws the bag's cells from the player's current data, looked up by id on each refresh. A cell
 * whose piece or table row is not found stays as it was last drawn.
 */
#include "screens/growth/bag_cells.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {

void EquipCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    onRefresh();
}

void EquipCell::onRefresh() {
    const PlyEquip* equip = player().getEquip(equipId);
    if (!equip) return;

    EquipBg->sprite = UIUtil::LoadSprite(master().getItemQualityPath(equip->quality));
    // Without a model only the picture stays as it is; the rest is still drawn.
    if (const MstEquipModel* model = master().getEquipModel(equip->model_id))
        EquipImg->sprite = UIUtil::LoadSprite(model->equip_path);
    EquipLevel->setText(fmt::format("{}阶", equip->level));
    LockState->node().setActive(equip->is_lock == 1);
    UpgradeLevel->setText(equip->upgrade_level > 0 ? std::to_string(equip->upgrade_level) : "");
}

// Id 3 against 5 gives -1, and 5 against 3 gives 1. The cast requires that the other cell is an
// EquipCell too.
int EquipCell::RealCompareTo(const WrapGroupCell& other) const {
    return equipId < static_cast<const EquipCell&>(other).equipId ? -1 : 1;
}

void BagItemCell::onRefresh() {
    const MstItem* row = master().getItem(id);
    if (!row) return;

    showFramed(*ItemBg, row->quality, *ItemImg, row->path);
    ItemCount->setText(CommonUtil::FormatNumber(player().getItemCount(id)));
}

}  // namespace wren
