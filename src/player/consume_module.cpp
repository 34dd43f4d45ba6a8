/*
 * Checks the whole list of costs before it takes the first one, so a list that cannot be paid
 * leaves the player unchanged. Both steps go by the item's id and do not read the cost's type.
 */
#include "player/consume_module.h"

#include <algorithm>

#include "config/master_manager.h"
#include "core/game_ids.h"
#include "player/data_manager.h"

namespace wren::ConsumeModule {

namespace {

bool holds(int id, const BigInt& count) {
    const MstItem* item = master().getItem(id);
    if (!item) return false;
    // Value items other than coins and diamonds are not checked against a balance, and take
    // removes nothing for them.
    const bool isSpent = item->type != ItemType::value || id == ItemConfigId::coin || id == ItemConfigId::diamond;
    return !isSpent || player().getItemCount(id) >= count;
}

void take(const MstItem& item, const BigInt& count) {
    if (item.type != ItemType::value)
        player().removeItem(item.id, count);
    else if (item.id == ItemConfigId::coin)
        player().reduceCoin(count);
    else if (item.id == ItemConfigId::diamond)
        player().reduceDiamond(count);
}

}  // namespace

bool preConsume(const DropList& costs) {
    OrderedMap<int, BigInt> totals;
    // With 100 coins, two costs of 60 would each pass alone but fail as 120.
    for (const DropConfigElement& cost : costs) totals[cost.model_id] += cost.count;
    return std::ranges::all_of(totals, [](const auto& total) { return holds(total.first, total.second); });
}

bool doConsume(const DropList& costs) {
    if (!preConsume(costs)) return false;
    // preConsume has refused unknown ids, so getItem is not null here.
    for (const DropConfigElement& cost : costs) take(*master().getItem(cost.model_id), cost.count);
    return true;
}

bool consumeOne(int type, int id, const BigInt& count) {
    return doConsume({{type, id, count}});
}

}  // namespace wren::ConsumeModule
