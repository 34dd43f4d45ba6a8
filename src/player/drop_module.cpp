/*
 * Pays in two steps: resolve turns a random group into one plain reward, or none, and pay hands
 * that to the player according to its kind. doDrop makes the rolls for its whole list before the
 * first payment, while dropOne takes a single reward through the same steps.
 */
#include "player/drop_module.h"

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "player/data_manager.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren::DropModule {

namespace {

// A plain element uses up a roll as a group does.
const DropConfigElement* resolve(const DropConfigElement& element) {
    const int roll = CommonUtil::Random();
    if (element.groupArray.empty()) return &element;
    // Each rate is an upper bound, and the first that reaches the roll wins, so they have to
    // ascend. With rates of 3000 and 5000, a roll of 2500 picks the first, 4000 the second and
    // 7000 nothing.
    for (const DropConfigElement& alternative : element.groupArray)
        if (alternative.rate >= roll) return &alternative;
    return nullptr;
}

void credit(const MstItem& item, const BigInt& count) {
    if (item.type != ItemType::value)
        player().addItem(item.id, count);
    else if (item.id == ItemConfigId::coin)
        player().addCoin(count);
    else if (item.id == ItemConfigId::diamond)
        player().addDiamond(count);
    else if (item.id == ItemConfigId::exp)
        player().addExp(count);
}

void pay(const DropConfigElement& reward, OrderedMap<int, BigInt>* finalDropArray, bool skipTips) {
    // Equipment is done after this line: its item stays null, so it is neither added to the map
    // nor announced.
    if (reward.type == GainItemType::equip) player().dropEquip(reward.model_id, reward.count);
    const MstItem* item = reward.type == GainItemType::item ? master().getItem(reward.model_id) : nullptr;
    if (!item) return;
    credit(*item, reward.count);
    if (finalDropArray) (*finalDropArray)[item->id] += reward.count;
    if (!skipTips) NoticeManager::Instance().addGainItemMessage(item->id, reward.count);
}

}  // namespace

DropList preDrop(const DropList& rewards) {
    DropList resolved;
    for (const DropConfigElement& element : rewards)
        if (const DropConfigElement* chosen = resolve(element))
            resolved.emplace_back(chosen->type, chosen->model_id, chosen->count);
    return resolved;
}

void doDrop(const DropList& rewards, OrderedMap<int, BigInt>* finalDropArray, bool skipTips) {
    for (const DropConfigElement& reward : preDrop(rewards)) pay(reward, finalDropArray, skipTips);
}

// An element without a group resolves to itself, so the pointer is not null, and the temporary
// lives until pay returns.
void dropOne(int type, int id, const BigInt& count) {
    // Every strike comes this way, so it builds no list.
    pay(*resolve({type, id, count}), nullptr, false);
}

}  // namespace wren::DropModule
