// No circle of shop, gold finger and task trades yields more than it cost, even without the daily limits.
#include <map>

#include "shipped_tables.h"

namespace wren {
namespace {

// Stands for one lottery draw, which tasks count like a gained item.
constexpr int Draw = -1;
constexpr double CheapestDraw = 45;
constexpr double SummonStonePrice = 10;

// Amounts by item id.
using Basket = std::map<int, double>;

// What one of an item buys, on average.
struct Trade {
    int item;
    Basket yield;
};

void addExpected(Basket& basket, const DropList& rewards, double times) {
    for (const DropConfigElement& reward : rewards) {
        basket[reward.model_id] += times * reward.count.toDouble();
        for (int before = 0; const DropConfigElement& choice : reward.groupArray)
            basket[choice.model_id] +=
                times * choice.count.toDouble() * (choice.rate - std::exchange(before, choice.rate)) / 10000;
    }
}

struct Trades : ShippedTables {
    Trades() {
        add(ItemConfigId::diamond, CheapestDraw, {{GainItemType::item, Draw, 1}});
        add(ItemConfigId::diamond, SummonStonePrice, {{GainItemType::item, ItemConfigId::sword, 1}});
        for (const auto& [id, row] : tables.MstShopDict)
            add(row.cost_id, static_cast<double>(row.cost_count), {{row.reward_type, row.reward_id, row.reward_count}});
        // The coins that an offer also takes are left out, which only flatters it.
        for (const auto& [id, row] : tables.MstGoldFingerDict) add(row.cost_item_id, row.cost_count, row.rewardArray);
    }

    // Whatever a trade yields also earns its share of the tasks that count it.
    void add(int item, double price, const DropList& rewards) {
        const std::map<int, int> counted = {{TaskType::coin, ItemConfigId::coin},
                                            {TaskType::diamond, ItemConfigId::diamond},
                                            {TaskType::lottery, Draw}};
        Basket bought;
        addExpected(bought, rewards, 1 / price);
        Basket yield = bought;
        for (const auto& [id, task] : tables.MstTaskDict)
            addExpected(yield, task.rewardArray,
                        bought[counted.at(task.finish_type)] / static_cast<double>(task.param.longParam1));
        trades.push_back({item, yield});
    }

    // The most that one of the item can be turned back into.
    double bestReturn(int start) const {
        Basket worth = {{start, 1}};
        double best = 0;
        for (std::size_t round = 0; round < trades.size(); ++round)
            for (const Trade& trade : trades) {
                double value = 0;
                for (const auto& [item, amount] : trade.yield) value += amount * worth[item];
                double& known = trade.item == start ? best : worth[trade.item];
                known = std::max(known, value);
            }
        return best;
    }

    std::vector<Trade> trades;
};

TEST_F(Trades, NoCircleGains) {
    for (const Trade& trade : trades) EXPECT_LT(bestReturn(trade.item), 1) << trade.item;
}

TEST_F(Trades, ACircleThatGainsWouldBeFound) {
    add(ItemConfigId::sword, 1, {{GainItemType::item, ItemConfigId::wash_equip, 1}});
    add(ItemConfigId::wash_equip, 1, {{GainItemType::item, ItemConfigId::diamond, 11}});
    EXPECT_GT(bestReturn(ItemConfigId::diamond), 1);
}

}  // namespace
}  // namespace wren
