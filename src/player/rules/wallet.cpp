// Coins, diamonds, experience and the bag's items.
#include "player/player_module.h"
#include "player/rules/rule_kit.h"

namespace wren {

namespace {

void refreshLobby() {
    events().Broadcast(GameEvent::OnUILobbyRefresh);
}

// Stops at 0 instead of reporting a shortage: taking 50 from 30 leaves 0. Whoever needs the full
// amount must check the holding first.
void reduce(BigInt& holding, const BigInt& amount) {
    holding -= amount;
    if (holding < 0) holding = 0;
}

}  // namespace

void PlyPlayer::addCoin(const BigInt& value) {
    coin += value;
    // Only gains are reported to the tasks; reduceCoin reports nothing, so spending does not undo
    // progress.
    PlayerModule::doTask(TaskType::coin, value);
    refreshLobby();
}

void PlyPlayer::reduceCoin(const BigInt& value) {
    reduce(coin, value);
    refreshLobby();
}

void PlyPlayer::addDiamond(const BigInt& value) {
    diamond += value;
    PlayerModule::doTask(TaskType::diamond, value);
    refreshLobby();
}

void PlyPlayer::reduceDiamond(const BigInt& value) {
    reduce(diamond, value);
    refreshLobby();
}

void PlyPlayer::addExp(const BigInt& value) {
    exp += value;
    const MstLevel* row = master().getLevel(level);
    // Without a row for the current level, experience still adds up but the level stays.
    if (!row) return;
    if (exp >= row->need_exp) {
        addCapped(level, 1);
        // The row was fetched before the level rose, so the old level's need is deducted and the
        // surplus carried over: 130 against a need of 100 leaves 30.
        exp -= row->need_exp;
        onLevelUpgrade();
        requestSave();
    }
    refreshLobby();
}

void PlyPlayer::onLevelUpgrade() {
    recalculate(true);
}

void PlyPlayer::addItem(int id, const BigInt& count) {
    // Gives a new item an entry with count 0, which the next line adds to.
    item_array.add(id, PlyItem::Create(id, 0));
    item_array[id].count += count;
    requestSave();
}

BigInt PlyPlayer::getItemCount(int id) const {
    // Diamonds and coins have fields of their own outside the bag. Answering for them here lets
    // billFor check every cost by item id.
    if (id == ItemConfigId::diamond) return diamond;
    if (id == ItemConfigId::coin) return coin;
    const PlyItem* item = item_array.find(id);
    return item ? item->count : 0;
}

void PlyPlayer::removeItem(int id, const BigInt& count) {
    // An item used up keeps its entry with count 0.
    if (PlyItem* item = item_array.find(id)) reduce(item->count, count);
}

bool PlyPlayer::usePacketItem(int id, std::int64_t count) {
    const MstItem* row = master().getItem(id);
    if (!row || (row->type != ItemType::packet && row->type != ItemType::random_packet)) return false;
    // The holding is checked before any packet is opened, because removeItem would not report a
    // shortage.
    if (count < 1 || getItemCount(id) < count) return false;

    for (std::int64_t opened = 0; opened < count; ++opened) DropModule::doDrop(row->rewardArray);
    removeItem(id, count);
    return true;
}

}  // namespace wren
