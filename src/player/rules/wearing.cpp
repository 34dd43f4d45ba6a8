// Who wears which piece of a collection. A piece is never in two places.
#include <array>

#include "player/rules/rule_kit.h"

namespace wren {

bool PlyPlayer::ancientWeaponWear(int heroId, int weaponId) {
    PlyHero* hero = hero_array.find(heroId);
    if (!hero || !ancient_weapon_array.contains(weaponId)) return false;

    // The old wearer must let go before the hero takes the weapon. If the hero already wears it,
    // the slot is emptied here and filled again below; the other order would leave it bare.
    if (const PlyHero* wearer = hasAncientWeaponWear(weaponId)) hero_array[wearer->id].wear_equip_id = 0;
    hero->wear_equip_id = weaponId;
    return commitGrowth();
}

bool PlyPlayer::ancientWeaponTakeoff(int heroId) {
    PlyHero* hero = hero_array.find(heroId);
    if (!hero) return false;

    // Succeeds even when the hero wears nothing.
    hero->wear_equip_id = 0;
    return commitGrowth();
}

bool PlyPlayer::ancientClothWear(int id) {
    if (!ancient_cloth_array.contains(id) || ancient_cloth_wear_id == id) return false;

    ancient_cloth_wear_id = id;
    return commitGrowth();
}

bool PlyPlayer::skillWear(int pos, int id) {
    // An id that is not owned stops here, before wearInSlot touches any slot.
    return skill_array.contains(id) && wearInSlot(skill_wear_array, pos, id);
}

bool PlyPlayer::artifactWear(int pos, int id) {
    return artifact_array.contains(id) && wearInSlot(artifact_wear_array, pos, id);
}

bool PlyPlayer::animalWear(int pos, int id) {
    return animal_array.contains(id) && getMapIndex() >= getAnimalPosRequire(pos) &&
           wearInSlot(animal_wear_array, pos, id);
}

int PlyPlayer::getAnimalPosRequire(int pos) {
    constexpr std::array MapIndexes{10, 50, 100, 200, 500, 1000};
    // Positions count from 1 and the array from 0, so position 3 needs a map index of 100.
    return pos >= 1 && pos <= std::ssize(MapIndexes) ? MapIndexes[pos - 1] : MapIndexes.front();
}

bool PlyPlayer::wearInSlot(WearSlots& slots, int pos, int id) {
    // Empties the slot that already holds the id: with 7 in slot 1, wearing 7 in slot 3 leaves 0
    // in slot 1. What slot 3 held before is replaced.
    for (auto& [number, slot] : slots)
        if (slot.value == id) slot.value = 0;
    slots[pos] = {pos, id};
    return commitGrowth();
}

}  // namespace wren
