// The records whose fields are more than one column each, read as it stands.
#include "small_tables.h"

namespace wren {
namespace {

using namespace testing;

using Records = SmallTables;

// The type settles the shape that param must have: an object fills paramValue, an array fills
// rewardArray, and type 6 takes null and leaves both at 0 or empty.
TEST_F(Records, AnItemsTypeDecidesWhatItsParamHolds) {
    loadItems(R"([{"id": 1, "type": 1, "param": {"value": 9}},
                  {"id": 4, "type": 4, "param": [{"type": 1, "model_id": 6001, "count": 5}]},
                  {"id": 5, "type": 5, "param": [{"type": 1, "model_id": 6001, "count": 5, "rate": 100}]},
                  {"id": 6, "type": 6, "param": null}])");
    EXPECT_EQ(master().getItem(1)->paramValue.value, 9);
    EXPECT_THAT(master().getItem(1)->rewardArray, IsEmpty());
    EXPECT_EQ(master().getItem(4)->rewardArray, (DropList{{1, 6001, 5}}));
    // The type 5 entry has a rate and does not stand in the list by itself as type 4's does: the
    // list holds one element, and the entry sits in its groupArray.
    EXPECT_THAT(master().getItem(5)->rewardArray, ElementsAre(Field(&DropConfigElement::groupArray, SizeIs(1))));
    EXPECT_EQ(master().getItem(6)->paramValue.value, 0);
    EXPECT_THAT(master().getItem(6)->rewardArray, IsEmpty());

    // A param of the wrong shape stops the load instead of passing for an empty one.
    EXPECT_THROW(loadItems(R"([{"id": 1, "type": 1, "param": []}])"), std::runtime_error);
    EXPECT_THROW(loadItems(R"([{"id": 4, "type": 4, "param": 0}])"), std::runtime_error);
}

TEST_F(Records, AChallengePaysItsGroupBeforeItsFixedRewards) {
    load("MstChallengeConfig", R"([{"id": 1, "random_reward_array": [], "reward_array":
             [{"type": 1, "model_id": 7, "count": 1}, {"type": 1, "model_id": 8, "count": 2}]}])",
         "challenge_id level need_map_level limit_count monster_id health_point attack_point armor_point "
         "attack_interval attack_speed vampire_point dodge_point critical_rate critical_damage heal_rate",
         "name path reward_desc");
    // The random group takes the first place even when random_reward_array is empty, so two fixed
    // rewards make a list of three and start at index 1.
    EXPECT_EQ(master().getChallenge(1)->rewardArray, (DropList{{}, {1, 7, 1}, {1, 8, 2}}));
}

TEST_F(Records, TrainingLeavesOutAKindThatIsNotFloatingPoint) {
    load("MstRolePropertyConfig", R"([{"id": 1, "attack_cost_coin": 500, "attack_point": 1.0,
             "health_cost_coin": 20.0, "health_point": "2", "attack_speed_cost_coin": 30.0, "attack_speed": 3.9,
             "critical_rate_cost_coin": 40.0, "critical_rate": 4.0, "critical_damage_cost_coin": 50.0,
             "critical_damage": 5.0, "double_skill_cost_coin": 60.0, "double_skill": 6.0,
             "three_skill_cost_coin": 0.0, "three_skill": 0.0}])");
    using Amounts = OrderedMap<int, BigInt>;
    // Key 1 is absent because 500 is written as an integer, while 0.0 is kept under key 7: the
    // kind of the number decides, not its size.
    EXPECT_EQ(master().getRoleProperty(1)->coinArray, (Amounts{{2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 0}}));
    // Here key 2 is absent, because its value is a string. The 3.9 becomes 3: a fraction is cut
    // off, not rounded.
    EXPECT_EQ(master().getRoleProperty(1)->valueArray, (Amounts{{1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 0}}));
}

TEST_F(Records, ALotteryPrizeHasAWeightForEachLevel) {
    load("MstLotteryConfig", R"([{"id": 1, "group": 2, "lib_type": 3, "weight1": 11, "weight10": 99}])",
         "item_type item_id item_count quality weight2 weight3 weight4 weight5 weight6 weight7 weight8 weight9");
    const MstLottery* prize = master().getLottery(1);
    // The columns weight1 to weight10 become keys 1 to 10, and a weight of 0 keeps its entry.
    EXPECT_THAT(prize->weight_array, AllOf(SizeIs(10), Contains(Pair(1, 11)), Contains(Pair(10, 99))));
    // The pool is keyed by the prize's id and points at the same row that getLottery returns.
    EXPECT_THAT(master().getLotteryArrayByGroup(2, 3), Pointee(ElementsAre(Pair(1, prize))));
}

TEST_F(Records, GoodsAndTasksReadTheMembersOfTheirObjects) {
    load("MstShopConfig", R"([{"id": 1, "shop_id": 2, "cost": {"type": 1, "model_id": 6001, "count": 5000000000},
                                                      "reward": {"type": 2, "model_id": 1001, "count": 3}}])",
         "order_id buy_limit");
    const MstShop* good = master().getShop(1);
    // 5000000000 does not fit in 32 bits, so a narrower cost_count would fail here.
    EXPECT_THAT(std::tie(good->cost_type, good->cost_id, good->cost_count), FieldsAre(1, 6001, 5000000000));
    EXPECT_THAT(std::tie(good->reward_type, good->reward_id, good->reward_count), FieldsAre(2, 1001, 3));
    EXPECT_THAT(master().getShopArrayByType(2), ElementsAre(good));

    loadTasks(R"([{"id": 1, "reward": [], "param": {"param1": 6000000000}}])");
    EXPECT_EQ(master().getTask(1)->param.longParam1, 6000000000);
}

}  // namespace
}  // namespace wren
