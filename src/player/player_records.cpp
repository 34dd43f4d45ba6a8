/*
 * Joins two config lookups into one display name; a missing row contributes an empty string, not
 * an error.
 */
#include "player/player_records.h"

#include "config/master_manager.h"

namespace wren {

std::string PlyEquip::getName() const {
    const MstEquipFirstName* prefix = master().getEquipFirstName(first_name_id);
    const MstEquipModel* model = master().getEquipModel(model_id);
    return (prefix ? prefix->first_name : "") + (model ? model->equip_name : "");
}

}  // namespace wren
