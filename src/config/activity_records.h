// The rows of the tables of timed rewards, tasks, draws and the shop.
#pragma once

#include "config/column.h"

namespace wren {

// A reward for having watched so many adverts.
struct MstAccumulativeAdvertise : TableRow {
    int id = column("id").asInt();
    int need_count = column("need_count").asInt();
    std::string desc = column("desc").asText();
    DropList rewardArray = column("reward").asRewards();
};

// A random reward that is bought.
struct MstGoldFinger : TableRow {
    int id = column("id").asInt();
    std::string name = column("name").asText();
    std::string path = column("path").asText();
    int cost_item_id = column("cost_item_id").asInt();
    int cost_count = column("cost_count").asInt();
    int cost_coin = column("cost_coin").asInt();
    std::string reward_desc = column("reward_desc").asText();
    DropList rewardArray = column("random_reward_array").asGroup();
};

// A prize in the pool `lib_type` of the draw `group`.
struct PoolPrize : TableRow {
    int id = column("id").asInt();
    int group = column("group").asInt();
    int lib_type = column("lib_type").asInt();
    int item_type = column("item_type").asInt();
    int item_id = column("item_id").asInt();
    int item_count = column("item_count").asInt();
};

struct MstHeroRecruit : PoolPrize {
    int weight = column("weight").asInt();
};

struct MstLottery : PoolPrize {
    int quality = column("quality").asInt();
    OrderedMap<int, int> weight_array = readWeights();  // By the lottery's level, 1 to 10.

private:
    OrderedMap<int, int> readWeights() const;
};

// The draws at which a lottery leaves the level `id`.
struct MstLotteryLevel : TableRow {
    int id = column("id").asInt();
    int need_count = column("need_count").asInt();
};

struct MstOnlineReward : TableRow {
    int id = column("id").asInt();
    int time = column("time").asInt();  // Seconds online that day.
    std::string reward_desc = column("reward_desc").asText();
    DropList rewardArray = column("reward_array").asRewards();
};

struct MstShop : TableRow {
    int id = column("id").asInt();
    int order_id = column("order_id").asInt();
    int shop_id = column("shop_id").asInt();      // The tab.
    int buy_limit = column("buy_limit").asInt();  // None if 0 or less.
    int cost_type = column("cost")["type"].asInt();
    int cost_id = column("cost")["model_id"].asInt();
    std::int64_t cost_count = column("cost")["count"].asLong();
    int reward_type = column("reward")["type"].asInt();
    int reward_id = column("reward")["model_id"].asInt();
    std::int64_t reward_count = column("reward")["count"].asLong();
};

// A day of the sign-in cycle.
struct MstSign : TableRow {
    int id = column("id").asInt();
    std::string desc = column("desc").asText();
    std::string forver_desc = column("forver_desc").asText();
    DropList rewardArray = column("reward").asRewards();
    DropList forverRewardArray = column("forver_reward").asRewards();
};

struct MstTask : TableRow {
    int id = column("id").asInt();
    int task_type = column("task_type").asInt();  // The list that shows it. List 1 starts afresh every day.
    int order_id = column("order_id").asInt();
    std::string name = column("name").asText();
    std::string tips = column("tips").asText();
    int finish_type = column("finish_type").asInt();  // A TaskType.
    DropList rewardArray = column("reward").asRewards();
    ParamInfo param = readTarget(column("param")["param1"]);  // longParam1 is the amount to reach.

private:
    static ParamInfo readTarget(const Column& amount);
};

}  // namespace wren
