// Where equipment is kept: a piece is either in the bag or worn in the slot of its type.
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

// The entry of the slot that holds the piece, or the end.
auto slotHolding(auto& slots, std::int64_t id) {
    return std::ranges::find(slots, id, [](const auto& slot) { return slot.second.id; });
}

}  // namespace

// Rolls the pieces and sorts each into the bag or the sale list; the sale list is turned into
// stones in one go at the end.
void PlyPlayer::dropEquip(int equipConfigId, const BigInt& count) {
    std::vector<PlyEquip> unwanted;
    for (PlyEquip& equip : randomEquip(equipConfigId, count)) {
        // The limit is tested anew for each piece. If five pieces of a quality without a sell rule
        // arrive and two fit, the first two are kept and three are sold.
        if (getBagRule(equip.quality) == 1 || getEquipCount() >= getEquipBagLimit())
            unwanted.push_back(std::move(equip));
        else
            addEquip(equip);
    }
    sellEquip(unwanted);
    addCapped(history_equip_count, count.toInt());
}

int PlyPlayer::getBagRule(int quality) const {
    return bag_rule_array.valueOr(quality, {}).value;
}

// A rule of 1 makes dropEquip sell new pieces of that quality. Pieces already in the bag stay
// until sellAllEquipByRule runs.
bool PlyPlayer::setBagRule(int quality, int isOpen) {
    bag_rule_array[quality] = {quality, isOpen};
    return commit();
}

// Counts the bag by type; worn pieces are left out.
OrderedMap<int, int> PlyPlayer::getEquipCountArray() const {
    OrderedMap<int, int> counts;
    for (const auto& [id, equip] : equip_array) ++counts[equip.type];
    return counts;
}

void PlyPlayer::addEquip(const PlyEquip& equip) {
    equip_array[equip.id] = equip;
}

// Looks in the bag first, then in the slots. The pointer leads to the stored piece, so changes
// through it are kept, but it must not be used once the piece is removed or moved.
PlyEquip* PlyPlayer::getEquip(std::int64_t id) {
    if (PlyEquip* equip = equip_array.find(id)) return equip;
    const auto slot = slotHolding(wear_equip_array, id);
    return slot == wear_equip_array.end() ? nullptr : &slot->second;
}

// A piece found in the bag is erased and nothing more happens; a worn one also frees its slot and
// has the properties rebuilt.
void PlyPlayer::removeEquip(std::int64_t id) {
    if (equip_array.erase(id) || !isEquipInWear(id)) return;
    const int type = slotHolding(wear_equip_array, id)->first;
    wear_equip_array.erase(type);
    recalculate(true);
}

// Works on worn pieces too. A lock of 1 blocks washing and equipUpgradeAll, and sellAllEquipByRule
// takes only pieces whose lock is 0.
void PlyPlayer::lockEquip(std::int64_t id, int isLock) {
    PlyEquip* equip = getEquip(id);
    if (!equip) return;
    equip->is_lock = isLock;
    requestSave();
}

bool PlyPlayer::equipWear(std::int64_t id) {
    if (!equip_array.contains(id)) return false;

    // A copy, because the next line destroys the bag's entry.
    const PlyEquip equip = equip_array[id];
    equip_array.erase(id);
    // The piece worn until now returns to the bag before its slot is cleared, so the swap loses
    // nothing.
    if (const PlyEquip* worn = wear_equip_array.find(equip.type)) addEquip(*worn);
    wear_equip_array.erase(equip.type);
    wear_equip_array.add(equip.type, equip);
    return commitGrowth();
}

bool PlyPlayer::equipTakeOff(int type) {
    const PlyEquip* worn = wear_equip_array.find(type);
    if (!worn) return false;

    // The copy into the bag must come before the erase, since worn points into the slot.
    addEquip(*worn);
    wear_equip_array.erase(type);
    return commitGrowth();
}

bool PlyPlayer::isEquipInWear(std::int64_t id) const {
    return slotHolding(wear_equip_array, id) != wear_equip_array.end();
}

}  // namespace wren
