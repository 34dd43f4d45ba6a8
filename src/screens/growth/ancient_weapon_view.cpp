/*
 * Fills the shared companion screen from the weapon table and sums the owned effects on each
 * refresh. The family below tells the shared code which player methods its buttons call; the cell
 * adds the name and the worn effect.
 */
#include "screens/growth/ancient_weapon_view.h"

#include "config/master_manager.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"

namespace wren {
namespace {

// The view keeps a reference to this, so it has to live as long as any view.
constexpr CompanionFamily AncientWeapons{"AncientWeapon", &PlyPlayer::ancientWeaponUpgrade,
                                         &PlyPlayer::ancientWeaponUpgradeAll, &PlyPlayer::advanceAncientWeapon,
                                         "消耗金币 "};

class AncientWeaponCell : public RefinedCompanionCell {
public:
    using RefinedCompanionCell::RefinedCompanionCell;

    void onRefresh() override {
        const MstAncientWeapon* row = master().getAncientWeapon(id);
        if (!row) return;
        // A weapon that the player lacks is drawn from a default record.
        const PlyAncientWeapon weapon = player().ancient_weapon_array.valueOr(id, {});

        show(*row, weapon);
        Name->setText(nameWithLevel(*row, weapon.level));
        WearRate->setText(wornWeaponEffectText(*row, weapon.level, weapon.advance_level));
    }
};

}  // namespace

UIAncientWeaponView::UIAncientWeaponView(Node& node) : CompanionView(node, AncientWeapons) {}

void UIAncientWeaponView::initList() {
    CompanionGroup.resetFromKeys<AncientWeaponCell>(master().MstAncientWeaponDict, *this);
}

void UIAncientWeaponView::onRefresh() {
    showTotal(master().MstAncientWeaponDict, player().ancient_weapon_array);
}

}  // namespace wren
