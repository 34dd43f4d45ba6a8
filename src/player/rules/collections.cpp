// The five collections, whose pieces all gain levels from their own chips along one table.
#include "player/rules/rule_kit.h"

namespace wren {

PlyPlayer::ChipOffer PlyPlayer::getChipOffer(int id, int fromLevel) const {
    const BigInt held = getItemCount(id);
    ChipOffer offer;
    // Climbs the table one level at a time, adding up the chips, until the next step is too dear
    // or has no row. With 25 chips and steps of 10 each, the offer is 2 levels for 20 chips, and 5
    // stay in the bag.
    while (const MstChipUpgrade* step = master().getChipUpgrade(oneMore(fromLevel + offer.levels))) {
        if (held < offer.chips + step->need_chip_count) break;
        offer.chips += step->need_chip_count;
        ++offer.levels;
    }
    return offer;
}

bool PlyPlayer::upgradeWithChips(auto& collection, const auto* row) {
    if (!row) return false;
    // Works on a copy, which starts at level 0 for a piece not yet owned. The collection is
    // written only after the charge succeeds, so a refusal leaves no empty piece behind.
    auto piece = collection.valueOr(row->id, {row->id});
    const ChipOffer offer = getChipOffer(piece.id, piece.level);
    if (offer.levels == 0 || !charge({Cost::items(piece.id, offer.chips)})) return false;

    piece.level += offer.levels;
    collection[piece.id] = piece;
    return commitGrowth();
}

bool PlyPlayer::ancientWeaponUpgrade(int id) {
    return upgradeWithChips(ancient_weapon_array, master().getAncientWeapon(id));
}

bool PlyPlayer::ancientClothUpgrade(int id) {
    return upgradeWithChips(ancient_cloth_array, master().getAncientCloth(id));
}

bool PlyPlayer::skillUpgrade(int id) {
    return upgradeWithChips(skill_array, master().getSkill(id));
}

bool PlyPlayer::artifactUpgrade(int id) {
    return upgradeWithChips(artifact_array, master().getArtifact(id));
}

bool PlyPlayer::animalUpgrade(int id) {
    return upgradeWithChips(animal_array, master().getAnimal(id));
}

// Goes through the config table, not the owned pieces, so it also acquires new ones whose chips
// suffice. The result is true even when nothing could be upgraded.
bool PlyPlayer::ancientWeaponUpgradeAll() {
    for (const auto& [id, row] : master().MstAncientWeaponDict) ancientWeaponUpgrade(id);
    return true;
}

bool PlyPlayer::artifactUpgradeAll() {
    for (const auto& [id, row] : master().MstArtifactDict) artifactUpgrade(id);
    return true;
}

bool PlyPlayer::animalUpgradeAll() {
    for (const auto& [id, row] : master().MstAnimalDict) animalUpgrade(id);
    return true;
}

}  // namespace wren
