// The role's forms, star and trained properties, and the sword spirit's two kinds of level.
#include "player/rules/rule_kit.h"

namespace wren {

// An owned form gives false before anything is charged. Unlocking leaves role_form_id alone;
// useRoleForm must select the form afterwards.
bool PlyPlayer::unlockRoleForm(int id) {
    if (role_form_array.contains(id)) return false;
    const MstRoleForm* row = master().getRoleForm(id);
    if (!row) return refuse(Refusal::AtMaxLevel);
    if (level < row->need_level) return refuse(Refusal::RealmTooLow);
    // Charging comes after every other check, because nothing in this method gives the payment
    // back.
    if (!charge({Cost::coins(row->cost_coin), Cost::items(ItemConfigId::form_item, row->cost_item)})) return false;

    role_form_array.add(id, PlyRoleForm::Create(id));
    return commit();
}

bool PlyPlayer::useRoleForm(int id) {
    if (!role_form_array.contains(id)) return false;

    role_form_id = id;
    return commitGrowth();
}

bool PlyPlayer::removeRoleForm() {
    role_form_id = 0;
    return commitGrowth();
}

// The shared last step of the sword and star upgrades. The caller has looked up the row of the
// level to reach and tested its conditions. Item and coins go into one charge, and the row's id is
// stored as the new level only once that succeeds.
bool PlyPlayer::climbOneLevel(int& field, int itemId, const auto& nextRow) {
    if (!charge({Cost::items(itemId, nextRow.cost_item_count), Cost::coins(nextRow.cost_coin)})) return false;

    field = nextRow.id;
    return commitGrowth();
}

bool PlyPlayer::upgradeSwordLevel() {
    const MstSwordStar* row = master().getSwordStar(oneMore(sword_level));
    // A missing row must stop here, before it is dereferenced. The item to pay comes from the row,
    // while the other two climbs name a fixed one.
    return row && climbOneLevel(sword_level, row->cost_item_id, *row);
}

bool PlyPlayer::upgradeSwordAdvance() {
    const MstSwordAdvance* row = master().getSwordAdvance(oneMore(sword_advance_level));
    if (!row) return false;
    if (sword_level < row->need_sword_level) return refuse(Refusal::ConditionUnmet);
    return climbOneLevel(sword_advance_level, ItemConfigId::sword_advance, *row);
}

bool PlyPlayer::upgradeRoleStar() {
    const MstRoleStar* row = master().getRoleStar(oneMore(role_star_level));
    if (!row) return false;
    if (level < row->need_level) return refuse(Refusal::ConditionUnmet);
    return climbOneLevel(role_star_level, ItemConfigId::role_star, *row);
}

bool PlyPlayer::upgradeRoleProperty(int type) {
    // A type with no entry yet counts as level 0.
    const MstRoleProperty* row = master().getRoleProperty(oneMore(role_property_level_array.valueOr(type, 0)));
    if (!row) return false;
    const BigInt price = row->coinArray.valueOr(type, 0);
    // One row serves several property types, so a type with no price or no value in it cannot rise
    // to that level.
    if (price == 0 || row->valueArray.valueOr(type, 0) == 0) return refuse(Refusal::AtMaxLevel);
    if (!charge({Cost::coins(price)})) return false;

    role_property_level_array[type] = row->id;
    return commitGrowth();
}

}  // namespace wren
