// The six role talents: one free roll for all, then paid re-rolls that the player accepts or drops.
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

int refreshStoneOf(int grade) {
    switch (grade) {
        case 2: return ItemConfigId::role_talent_refresh_item_2;
        case 3: return ItemConfigId::role_talent_refresh_item_3;
        default: return ItemConfigId::role_talent_refresh_item_1;
    }
}

int weightOf(const MstRoleTalent& row, int grade) {
    switch (grade) {
        case 1: return row.weight1;
        case 2: return row.weight2;
        case 3: return row.weight3;
        default: return 0;
    }
}

// A talent that no position holds; 0 if there is none to draw.
int drawUnheldTalent(const OrderedMap<int, PlyRoleTalent>& positions, int grade) {
    // Compares by talent, not by the map's key, which is the position number.
    const auto heldTalent = [](const auto& position) { return position.second.talent_id; };
    std::vector<IdValuePair> candidates;
    for (const auto& [id, row] : master().MstRoleTalentDict)
        if (std::ranges::find(positions, id, heldTalent) == positions.end())
            candidates.push_back({id, weightOf(row, grade)});
    return CommonUtil::randomWeightArray(candidates);
}

// Guards both answers to a re-roll. A missing position fails without a word, while one whose
// new_talent_id is 0 has nothing to accept or drop, and the player is told so.
bool hasCandidate(const PlyRoleTalent* position) {
    return position && (position->new_talent_id != 0 || refuse(Refusal::Failed));
}

}  // namespace

bool PlyPlayer::refreshRoleTalent() {
    // Clearing first also discards candidates that still wait. The loop then hands the partly
    // filled array to each draw, so position 3 cannot get what 1 and 2 have just received.
    role_talent_array.clear();
    for (int pos = 1; pos <= RoleTalentCount; ++pos)
        role_talent_array.add(pos, PlyRoleTalent::Create(pos, drawUnheldTalent(role_talent_array, 1)));
    commitGrowth();
    events().Broadcast(GameEvent::OnUILobbyRefreshTalent);
    return true;
}

bool PlyPlayer::refreshRoleTalentByPos(int pos, int type) {
    PlyRoleTalent* position = role_talent_array.find(pos);
    if (!position) return false;
    // A waiting candidate must be accepted or dropped first, or a new roll would overwrite one
    // already paid for.
    if (position->new_talent_id > 0) return refuse(Refusal::Failed);
    const Cost stone = Cost::items(refreshStoneOf(type), 1);
    // The stone is checked before the draw but taken after it, so a draw that yields 0 costs
    // nothing.
    if (!canAfford({stone})) return false;
    // The position's own talent counts as held, so a re-roll cannot offer it again.
    const int candidate = drawUnheldTalent(role_talent_array, type);
    if (candidate == 0) return refuse(Refusal::Failed);
    if (!charge({stone})) return false;

    // The current talent stays in place until replaceRoleTalentByPos accepts the candidate.
    position->new_talent_id = candidate;
    return commit();
}

bool PlyPlayer::replaceRoleTalentByPos(int pos) {
    PlyRoleTalent* position = role_talent_array.find(pos);
    if (!hasCandidate(position)) return false;

    // Moves the candidate across and empties its place in one step: talent 12 with candidate 30
    // becomes talent 30 with candidate 0.
    position->talent_id = std::exchange(position->new_talent_id, 0);
    return commitGrowth();
}

bool PlyPlayer::removeRoleTalentByPos(int pos) {
    PlyRoleTalent* position = role_talent_array.find(pos);
    if (!hasCandidate(position)) return false;

    position->new_talent_id = 0;
    return commit();
}

}  // namespace wren
