/*
 * Turns costs and rewards into the effects that the rules share: taking payment, granting items,
 * telling the player of a failure and asking for a save. canAfford and charge build the same bill,
 * but only charge has it consumed. A save is merely requested, by an event that a listener must
 * act on.
 */
#include "player/rules/rule_kit.h"

#include "ui/notice_manager.h"

namespace wren {

namespace {

// The costs as one bill. What is free stays off it, so it need not name a real item.
std::optional<DropList> billFor(std::initializer_list<Cost> costs) {
    DropList bill;
    for (const Cost& cost : costs) {
        if (cost.count <= 0) continue;
        bill.emplace_back(GainItemType::item, cost.itemId, cost.count);
        // The bill is tested as it grows, so two costs of one item add up: with 100 coins, costs
        // of 60 and 60 fail at the second.
        if (player().getItemCount(cost.itemId) < cost.count || !ConsumeModule::preConsume(bill)) {
            toast(cost.shortage);
            return std::nullopt;
        }
    }
    return bill;
}

}  // namespace

bool refuse(const std::string& reason) {
    toast(reason);
    return false;
}

void requestSave() {
    events().Broadcast(GameEvent::OnSavePlayerData);
}

bool commit() {
    requestSave();
    return true;
}

bool canAfford(std::initializer_list<Cost> costs) {
    return billFor(costs).has_value();
}

bool charge(std::initializer_list<Cost> costs) {
    const std::optional<DropList> bill = billFor(costs);
    return bill && ConsumeModule::doConsume(*bill);
}

void grantItem(int id, const BigInt& count) {
    DropModule::dropOne(GainItemType::item, id, count);
}

bool claimDaily(std::vector<int>& claims, int id, bool isEarned, const DropList& rewards) {
    if (std::ranges::find(claims, id) != claims.end()) return false;
    if (!isEarned) return refuse(Refusal::ConditionUnmet);

    // The claim is noted before the payout, so a save made during the payout already holds it.
    claims.push_back(id);
    DropModule::doDrop(rewards);
    return commit();
}

bool startFight(int mapType, int mapId, int mapLevel) {
    if (BattleLink* battle = DataManager::Instance().battle) battle->changeMap(mapType, mapId, mapLevel);
    return true;
}

}  // namespace wren
