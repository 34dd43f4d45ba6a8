/*
 * Checks what a player owns and how it changes: the starting values, gains through DropModule and
 * costs through ConsumeModule. Both modules work on the same player as the direct calls, so the
 * tests act through one and read the result from me. Random gains are decided by queued rolls,
 * which are drawn in the order of the list.
 */
#include <set>

#include "player/consume_module.h"
#include "player/drop_module.h"
#include "player_fixture.h"

namespace wren {
namespace {

using Wallet = PlayerFixture;

TEST_F(Wallet, ANewPlayerFacesTheFirstMonsterWithOneHero) {
    // Without a map table the health is 1. The player below is created after the tables are
    // loaded, so it gets 100 + 20 * 1.
    EXPECT_EQ(me.now_health, 1);
    table("MstMap", R"([{"id": 1, "base_health_point": 100.0, "health_point": 20.0}])");
    table("MstHero", R"([{"id": 60001, "base_attack": 5}])");
    PlyPlayer created = PlyPlayer::Create();
    EXPECT_EQ(created.now_health, 120);
    EXPECT_EQ(created.battle_point, 5);
    EXPECT_EQ(created.hero_array, (OrderedMap<int, PlyHero>{{Hero, PlyHero::Create(Hero, 1)}}));

    // Beside these, the two moments are now, and every other number, amount and list is 0 or empty.
    const std::set<std::string_view> ones{"record_id",       "choose_map_id",   "choose_map_level",
                                          "pass_max_map_id", "equip_level",     "auto_refresh_boss",
                                          "lottery_level_1", "lottery_level_2", "lottery_level_3"};
    const DBPlayer record = created.saveToData();
    // Going through the record instead of named fields also catches a new field that starts with
    // an unexpected value.
    for (const auto& [key, value] : record.asObject()) {
        if (value.is(Json::Kind::Int)) {
            const bool isNow = key == "create_time" || key == "last_save_time";
            EXPECT_EQ(value.asInt(), isNow ? TestStartTime : ones.contains(key) ? 1 : 0) << key;
        } else if (value.is(Json::Kind::String) && key != "now_health") {
            EXPECT_EQ(value.asString(), "0") << key;
        } else if (value.is(Json::Kind::Array) && key != "hero_array") {
            EXPECT_TRUE(value.asArray().empty()) << key;
        }
    }
    // The call returns the present record_id and then raises it.
    EXPECT_EQ(created.generateId(), 1);
    EXPECT_EQ(created.record_id, 2);
}

TEST_F(Wallet, HoldingsNeverGoBelowZero) {
    me.addCoin(5);
    me.addDiamond(5);
    me.addItem(Jade, 5);
    me.reduceCoin(6);
    me.reduceDiamond(6);
    me.removeItem(Jade, 6);
    me.removeItem(8, 1);
    me.exp = 9;
    // Experience is kept in its own field and is not counted as an item.
    EXPECT_EQ(me.getItemCount(ItemConfigId::exp), 0);
    EXPECT_EQ(me.coin, 0);
    EXPECT_EQ(me.diamond, 0);
    // An item used up keeps its entry with 0, while removing one never held creates none.
    EXPECT_EQ(me.item_array, (OrderedMap<int, PlyItem>{{Jade, {Jade, 0}}}));
}

TEST_F(Wallet, ExperienceRaisesOneLevelAGainUntilTheTableEnds) {
    table("MstLevel", R"([{"id": 0, "need_exp": 10.0}, {"id": 1, "need_exp": 20.0}])");
    // One gain raises the level at most once, even a gain of 0: 100 pays 10 and leaves 90, then 90
    // pays 20 and leaves 70. Level 2 has no row, so experience only collects. The two level
    // changes account for the two save requests.
    for (const auto& [gain, level, exp] : {std::tuple{9, 0, 9}, {91, 1, 90}, {0, 2, 70}, {5, 2, 75}}) {
        DropModule::dropOne(GainItemType::item, ItemConfigId::exp, gain);
        EXPECT_EQ(me.level, level);
        EXPECT_EQ(me.exp, exp);
    }
    EXPECT_EQ(saveRequests, 2);
}

TEST_F(Wallet, EveryPacketIsRolledAnew) {
    me.addItem(40, 3);
    me.addItem(8, 3);
    // Three are held, so 4 is too many, and counts below 1 are refused as well. Item 8 is held but
    // is no packet.
    for (const int count : {4, 0, -1}) EXPECT_REFUSED(me.usePacketItem(40, count));
    EXPECT_REFUSED(me.usePacketItem(8, 1));
    // A roll of 5000 or less pays, so the first and third packets give one Jade each and the
    // second gives nothing.
    random->rolls = {5000, 5001, 1};
    EXPECT_DONE(me.usePacketItem(40, 3));
    EXPECT_EQ(me.getItemCount(Jade), 2);
    EXPECT_EQ(me.getItemCount(40), 0);
}

TEST_F(Wallet, AGroupPaysTheFirstAlternativeThatReachesItsRoll) {
    DropConfigElement group;
    // Each alternative uses its upper bound as its amount too, so the count shows which one was
    // picked.
    for (const int total : {3000, 6000, 8000}) group.groupArray.emplace_back(1, Jade, total, total);
    const DropConfigElement plain(1, Coin, 4);
    for (const auto& [roll, count] : {std::pair{3000, 3000}, {3001, 6000}, {8000, 8000}}) {
        // The first roll is spent on the plain element, and the second decides the group: 3001
        // passes over 3000 and takes 6000.
        random->rolls = {1, roll};
        EXPECT_EQ(DropModule::preDrop({plain, group}), (DropList{plain, {1, Jade, count}}));
    }
    // This lies above the last bound, so the group gives nothing while the plain element still
    // drops.
    random->rolls = {8001};
    EXPECT_EQ(DropModule::preDrop({group, plain}), DropList{plain});
}

TEST_F(Wallet, ADropCreditsSumsAndAnnouncesWhatTheItemTableKnows) {
    // Item 999 is not in the table and type 0 is no item, so neither is credited. The two coin
    // entries are summed to 12, and of the credited kinds only the diamonds raise a toast.
    const DropList rewards{{1, Coin, 4}, {1, Diamond, 5}, {1, 999, 6}, {0, Jade, 7}, {1, Coin, 8}};
    OrderedMap<int, BigInt> sums;
    DropModule::doDrop(rewards, &sums);
    EXPECT_EQ(sums, (OrderedMap<int, BigInt>{{Coin, 12}, {Diamond, 5}}));
    EXPECT_THAT(takeToasts(), testing::ElementsAre(testing::EndsWith("x5")));

    // The last argument silences the toasts but not the payment, so the wallet doubles.
    DropModule::doDrop(rewards, nullptr, true);
    EXPECT_EQ(takeToasts(), Texts{});
    EXPECT_EQ(me.coin, 24);
    EXPECT_EQ(me.diamond, 10);
    EXPECT_TRUE(me.item_array.empty());
}

TEST_F(Wallet, ACostIsTakenWholeOrNotAtAll) {
    me.coin = 10;
    me.addItem(Jade, 2);
    me.addItem(999, 1);
    // The Jade would suffice, but the missing coin must stop the cost before anything is taken.
    EXPECT_REFUSED(ConsumeModule::doConsume({{1, Jade, 2}, {1, Coin, 11}}));
    // Either 6 alone is covered by 10 coins, so entries of the same kind must be added up before
    // the check.
    EXPECT_REFUSED(ConsumeModule::doConsume({{1, Coin, 6}, {1, Coin, 6}}));
    EXPECT_REFUSED(ConsumeModule::consumeOne(1, 999, 1));
    // An experience entry does not block the cost although the player has none, and the coins come
    // to exactly 6 + 4.
    EXPECT_TRUE(ConsumeModule::doConsume({{1, Coin, 6}, {1, Jade, 2}, {1, ItemConfigId::exp, 9}, {1, Coin, 4}}));
    EXPECT_EQ(me.coin, 0);
    EXPECT_EQ(me.getItemCount(Jade), 0);
}

}  // namespace
}  // namespace wren
