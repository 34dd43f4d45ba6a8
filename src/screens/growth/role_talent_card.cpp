/*
 * Writes a talent's quality picture, coloured name and, on a card, its description into widgets
 * that the calling screen supplies.
 */
#include "screens/growth/role_talent_card.h"

#include "config/master_manager.h"
#include "util/common_util.h"

namespace wren {

bool showRoleTalent(int id, Image& quality, Text& name) {
    const MstRoleTalent* row = master().getRoleTalent(id);
    if (!row) return false;

    quality.sprite = UIUtil::LoadSprite(MasterManager::getTalentQualityPath(row->quality));
    name.setText(row->name);
    name.color = CommonUtil::getColorByQuality(row->quality);
    return true;
}

bool RoleTalentCard::show(int id) const {
    if (!showRoleTalent(id, Quality, Name)) return false;

    // Undoes the hiding done by clear, so a card can be emptied and filled again.
    Quality.node().setActive(true);
    // The row needs no null test, as the call above has just found it under the same id.
    Desc.setText(master().getRoleTalent(id)->desc);
    return true;
}

void RoleTalentCard::clear() const {
    Quality.node().setActive(false);
    Name.setText("");
    Desc.setText("");
}

}  // namespace wren
