/*
 * Follows a piece of equipment from its random creation through the bag, wearing, selling,
 * upgrading and washing. The fixture's constructor fills small tables whose costs and ranges the
 * expected numbers come from. Tests either roll pieces with queued random numbers or place a plain
 * one with own(), and then count the stones, which upgrades consume and sales pay out.
 */
#include "player/drop_module.h"
#include "player_fixture.h"

namespace wren {
namespace {

constexpr int Stone = ItemConfigId::upgrade_equip;

struct Equipment : PlayerFixture {
    Equipment() {
        // Row 2 leaves its equip_type out and so has an empty list, from which randomEquip makes
        // nothing, as with the absent row 3.
        table("MstEquipDrop", R"([{"id": 1, "equip_type": [2, 1]}, {"id": 2}])");
        table("MstEquipModel", R"([{"id": 1, "equip_type": 1, "equip_name": "剑"}, {"id": 2, "equip_type": 1},
                                   {"id": 3, "equip_type": 2}])");
        table("MstEquipFirstName", R"([{"id": 1, "quality": 1}, {"id": 2, "quality": 2, "first_name": "青"},
                                       {"id": 3, "quality": 3}, {"id": 4, "quality": 4}, {"id": 5, "quality": 5}])");
        table("MstEquipBase", R"([{"id": 1, "level": 1, "quality": 2, "sell_coin": 7,
            "word_count_array": [{"param1": 2, "param2": 1}], "advance_word_array": [{"param1": 1001, "param2": 1}],
            "word_type_array": [{"param1": 1001, "param2": 1}, {"param1": 99, "param2": 1}]}])");
        table("MstEquipProperty", R"([{"id": 1, "word_id": 1001, "level": 1, "property_value1": 100,
            "property_value2": 200, "group_rate_value1": 10, "group_rate_value2": 20}])");
        // Levels cost 15, 20, 25, then 31, 32, then 41, 42, then 51, 52.
        table("MstEquipUpgrade", R"([
            {"id": 1, "min_level": 1, "max_level": 3, "cost_item_id": 1003, "base_cost": 10, "add_cost": 5},
            {"id": 2, "min_level": 4, "max_level": 5, "cost_item_id": 1003, "base_cost": 30, "add_cost": 1, "base_total_cost": 60},
            {"id": 3, "min_level": 6, "max_level": 7, "cost_item_id": 1003, "base_cost": 40, "add_cost": 1, "base_total_cost": 123},
            {"id": 4, "min_level": 8, "max_level": 9, "cost_item_id": 1003, "base_cost": 50, "add_cost": 1, "base_total_cost": 206}])");
    }

    // Adding an id again replaces the piece, so a repeated call starts over at upgrade level 0.
    // The reference points at the player's own copy, and later changes show through it.
    PlyEquip& own(std::int64_t id) {
        me.addEquip({.id = id, .type = 1, .level = 1, .quality = 2, .advance_property_array = {{5, 5}, {6, 6}}});
        return *me.getEquip(id);
    }
};

TEST_F(Equipment, APieceIsRolledInAFixedOrder) {
    // Slot, quality, model, picture, prefix and tier; the base word; two extra words; two advance words.
    random->rolls = {2, 2, 1, 2, 1, 9501, 2001, 8001, 1, 1, 4000, 10000, 2, 1, 2550, 1, 3333};
    // A roll is a share of the range in ten thousandths, rounded up: 2001 between 100 and 200
    // gives 120.01 and so 121, and 8001 between 10 and 20 gives 19. Word 99 has no row in
    // MstEquipProperty, so its values stay 0 and take no rolls.
    const std::vector<PlyEquip> pieces = me.randomEquip(1, 1);
    EXPECT_TRUE(random->rolls.empty());
    ASSERT_EQ(pieces,
              (std::vector<PlyEquip>{
                  {1, 1, 1, 2, 1, 2, 2, 0, 0, 1001, 121, 19, 1001, 140, 20, 99, 0, 0, {{1001, 126}, {1001, 134}}}}));
    EXPECT_EQ(pieces[0].getName(), "青剑");

    random->rolls = {1, 2};
    const PlyEquip withoutBaseWord = me.randomEquip(1, 1).at(0);
    // randomEquip itself gives out the ids, so this piece is number 2.
    EXPECT_EQ(withoutBaseWord.id, 2);
    EXPECT_EQ(withoutBaseWord.extra_word_id_1, 0);
    EXPECT_EQ(withoutBaseWord.advance_property_array.size(), 2);
    EXPECT_TRUE(me.randomEquip(2, 1).empty() && me.randomEquip(3, 1).empty());
}

TEST_F(Equipment, DropsAreSoldByTheBagRulesAndWhenTheBagIsFull) {
    // MstEquipBase has no row for level 2, yet the sale succeeds without a toast.
    EXPECT_TRUE(PlyPlayer::sellEquip({{.id = 9, .level = 2, .quality = 2}}));
    EXPECT_EQ(takeToasts(), Texts{});
    // Quality 2 is now marked for sale, so the drop turns straight into its sell_coin of 7 stones.
    me.setBagRule(2, 1);
    random->rolls = {1, 1, 2};
    DropModule::dropOne(GainItemType::equip, 1, 1);
    EXPECT_EQ(me.getEquipCount(), 0);
    EXPECT_EQ(me.getItemCount(Stone), 7);

    me.setBagRule(2, 0);
    // Piece 1 is already sold, so these get the ids 2 to 503. The bag takes 500 of them, up to id
    // 501, and the history still counts 1 + 502 pieces.
    me.dropEquip(1, 502);
    EXPECT_EQ(me.getEquipCount(), 500);
    EXPECT_TRUE(me.getEquip(501) && !me.getEquip(502));
    EXPECT_EQ(me.history_equip_count, 503);
}

TEST_F(Equipment, WearingSwapsAndSellingRefundsTheLevels) {
    own(1).upgrade_level = 3;
    own(2).upgrade_level = 4;
    own(3);
    own(4);
    EXPECT_DONE(me.equipWear(1));
    EXPECT_REFUSED(me.equipWear(1));
    EXPECT_DONE(me.equipWear(2));
    EXPECT_TRUE(me.isEquipInWear(2) && !me.isEquipInWear(1));
    EXPECT_EQ(me.getEquipCountArray()[1], 3);

    me.lockEquip(3, 1);
    me.setBagRule(2, 1);
    // Piece 2 is worn and piece 3 locked, so 1 and 4 are sold: 7 plus 60 for the levels that cost
    // 15, 20 and 25, then 7.
    EXPECT_DONE(me.sellAllEquipByRule());
    EXPECT_EQ(me.getItemCount(Stone), 7 + 60 + 7);
    // The repeated id pays once and the unknown 99 nothing. Selling by id also takes a worn piece,
    // here for 7 + 60 + 31, and leaves its slot empty.
    EXPECT_DONE(me.sellPlayerEquip({2, 2, 99}));
    EXPECT_EQ(me.getItemCount(Stone), 74 + 7 + 91);
    EXPECT_REFUSED(me.equipTakeOff(1));
    EXPECT_DONE(me.equipWear(3));
    EXPECT_DONE(me.equipTakeOff(1));
    EXPECT_EQ(me.getEquipCount(), 1);
}

TEST_F(Equipment, UpgradesTakeExactlyTheCostOfTheLevelsGained) {
    // With 122 stones, four levels cost 15 + 20 + 25 + 31 = 91, and the 31 left are one short of
    // the next price. With 1000, the upgrade stops at level 9, the last in the table, after 309.
    for (const auto& [stones, level, left] :
         {std::tuple{35, 2, 0}, {60, 3, 0}, {61, 3, 1}, {122, 4, 31}, {257, 8, 0}, {1000, 9, 691}}) {
        own(1);
        me.item_array[Stone] = {Stone, stones};
        EXPECT_DONE(me.equipUpgradeAll(1));
        EXPECT_EQ(me.getEquip(1)->upgrade_level, level) << stones;
        EXPECT_EQ(me.getItemCount(Stone), left) << stones;
    }
    // There are 691 stones left, so the level cap refuses here, not the price.
    EXPECT_REFUSED(me.equipUpgrade(1));
    EXPECT_REFUSED(me.equipUpgradeAll(1));

    own(1);
    me.item_array[Stone].count = 14;
    EXPECT_REFUSED(me.equipUpgrade(1), "材料不足");
    EXPECT_REFUSED(me.equipUpgradeAll(1), "材料不足");
    me.addItem(Stone, 1);
    me.lockEquip(1, 1);
    // A lock stops the upgrade of many levels at once but not the single one below, which costs
    // 15.
    EXPECT_REFUSED(me.equipUpgradeAll(1), "已加锁，无法操作");
    EXPECT_DONE(me.equipUpgrade(1));
    EXPECT_EQ(me.getItemCount(Stone), 0);
}

TEST_F(Equipment, WashingRerollsOneWordForAsManyStonesAsItsPosition) {
    const PlyEquip& equip = own(1);
    me.addItem(ItemConfigId::wash_equip, 2);
    // Positions count from 1, and the piece has two advance words.
    for (const int pos : {-1, 0, 3}) EXPECT_REFUSED(me.equipWash(1, pos));
    random->rolls = {1, 2000};
    // Position 2 costs both stones; roll 1 picks word 1001, and 2000 gives 100 + 20 = 120.
    EXPECT_DONE(me.equipWash(1, 2));
    EXPECT_EQ(equip.advance_property_array, (std::vector<IdValuePairLong>{{5, 5}, {1001, 120}}));
    EXPECT_REFUSED(me.equipWash(1, 1), "材料不足");
    me.lockEquip(1, 1);
    // No stones are left either, so this toast shows that the lock is checked before the price.
    EXPECT_REFUSED(me.equipWash(1, 1), "已加锁，无法操作");
}

}  // namespace
}  // namespace wren
