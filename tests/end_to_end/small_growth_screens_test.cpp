// Awakening, the gold finger, the properties, the equipment tier and the placeholders.
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace testing;

using SmallGrowthScreens = PlayedGame;

// The three buttons together raise the level by 111, as steps of 1, 10 and 100 do. The shown price
// must equal the coins that are really taken.
TEST_F(SmallGrowthScreens, AwakeningChargesWhatItShowsAndStopsAtTheCap) {
    const std::string cell = cellOf("UIHeroAdvance/ContentRoot/HeroAdvanceList", 0) + "/";
    showTitle();
    const MstHero& row = *master().getHero(PlyPlayer::FirstHeroId);
    player().coin = BigInt::powerOfTen(60);
    game->open("UIHeroAdvance");
    for (const std::string number : {"1", "2", "3"}) {
        // Read before the click, because buying redraws the cell with the price of the next step.
        const std::string shown = textOf(cell + "BuyCost" + number);
        const BigInt before = player().coin;
        game->click(cell + "BuyBtn" + number);
        EXPECT_EQ(shown, "消耗金币 " + CommonUtil::FormatNumber(before - player().coin));
    }
    EXPECT_EQ(textOf(cell + "Level"), "觉醒等级：111级");
    EXPECT_EQ(textOf(cell + "NormalRate"),
              "全体加成：全体攻击提高 " + CommonUtil::FormatNumberPercent(111 * row.advance_rate, 2));
    EXPECT_EQ(textOf(cell + "WearRate"),
              "专属加成：英雄攻击提高" + CommonUtil::FormatNumberPercent(111 * row.advance_wear_rate, 2));

    // The second button would go past 400 from here, so the purchase is cut to the 5 levels that
    // remain.
    player().hero_array[row.id].advance_level = 395;
    game->click(cell + "BuyBtn2");
    EXPECT_EQ(textOf(cell + "Level"), "觉醒等级：400级");
    EXPECT_THAT(toastsOfClick(cell + "BuyBtn1"), ElementsAre("最大等级400级"));

    // The player is replaced under the open screen. The next press must use the new record, which
    // has no coins and level 0.
    DataManager::Instance().createNewSave();
    EXPECT_THAT(toastsOfClick(cell + "BuyBtn3"), Contains("货币不足"));
    EXPECT_EQ(textOf(cell + "Level"), "觉醒等级：0级");
}

// Offer 3 is left out, so the screen stops there and cell 4 stays empty although its row exists.
// The reward count equals the id, so buying offer 2 must add 2 diamonds.
TEST_F(SmallGrowthScreens, TheGoldFingerSellsItsOffersUpToTheFirstMissingOne) {
    const auto offer = [](int id) {
        return fmt::format(R"({{"id":{0},"name":"签{0}","path":"Images/item/1301","cost_item_id":1301,"cost_count":2,
            "cost_coin":20000,"reward_desc":"钻石",
            "random_reward_array":[{{"type":1,"model_id":6000,"rate":10000,"count":{0}}}]}})",
                           id);
    };
    useRows("MstGoldFinger", {offer(1), offer(2), offer(4)});
    showTitle();
    // Exactly the price of one purchase. The costs are green while they can be paid, and white
    // once both have dropped to 0.
    player().addItem(1301, 2);
    player().coin = 20000;
    player().diamond = 0;
    game->open("UIGoldFinger");
    const std::string second = "UIGoldFinger/ContentRoot/GoldFinger2/";
    EXPECT_EQ(textOf(second + "Desc"), "签2");
    EXPECT_EQ(textOf("UIGoldFinger/ContentRoot/GoldFinger4/Desc"), "");
    EXPECT_THAT((std::array{colorOf(second + "NeedChip"), colorOf(second + "NeedCoin")}), Each("#3EFF00FF"));

    game->click(second + "BuyBtn");
    EXPECT_EQ(textOf(second + "NeedChip"), "0 / 2");
    EXPECT_EQ(textOf(second + "NeedCoin"), "0 / 20.00K");
    EXPECT_THAT((std::array{colorOf(second + "NeedChip"), colorOf(second + "NeedCoin")}), Each("#FFFFFFFF"));
    EXPECT_THAT(toastsOfClick(second + "BuyBtn"), ElementsAre("材料不足"));
    EXPECT_EQ(player().diamond, 2);
}

TEST_F(SmallGrowthScreens, ThePropertiesFollowThePlayerEverySecond) {
    showTitle();
    game->open("UIDetialProperty");
    EXPECT_EQ(textOf("UIDetialProperty/ContentRoot/HuoAttackRate/HuoAttackRate"), "0.00%");
    // Each property's value is its id times 100, so a text tells which id it was read from: 3400
    // is property 34, and 17.00% is property 17 with its 1700 shown in hundredths.
    for (int id = BattleProperty::min; id <= BattleProperty::max; ++id) player().property_array[id] = {id, id * 100};
    // Just over a second, so that the open screen has refreshed itself once.
    game->wait(1.1);

    const std::pair<const char*, const char*> expected[] = {
        {"AttackInterval", "1.0秒"},   {"AttackCount", "3400"},      {"SwordCount", "2100"},
        {"SkillDoubleRate", "17.00%"}, {"FengAttackRate", "57.00%"}, {"HuoAttackRate", "60.00%"},
        {"BingAttackRate", "63.00%"},  {"LeiAttackRate", "66.00%"},  {"NormalAttackRate", "38.00%"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(textOf(fmt::format("UIDetialProperty/ContentRoot/{0}/{0}", name)), text);
}

TEST_F(SmallGrowthScreens, TheEquipmentTierIsChallengedOnceItsMapIsCleared) {
    const std::string root = "UIEquipLevel/ContentRoot/";
    showTitle();
    const int neededMap = master().getEquipLevel(player().equip_level)->need_max_map_id;
    // The requirement names the map that must be reached, so the one to clear, and the one shown,
    // is the map before it.
    const MstMap& toClear = *master().getMap(neededMap - 1);
    game->open("UIEquipLevel");
    EXPECT_EQ(textOf(root + "NextLevel"),
              fmt::format("下一阶挑战需要通关地图：{}{}层", toClear.map_name, toClear.level_range));
    EXPECT_THAT(toastsOfClick(root + "UpgradeBtn"), ElementsAre("条件不满足"));

    player().pass_max_map_id = neededMap;
    // Reaching the needed map is enough. The accepted challenge closes the screen, which is why it
    // is opened again below.
    EXPECT_THAT(toastsOfClick(root + "UpgradeBtn"), ElementsAre("发起挑战"));
    EXPECT_THAT(views(), Not(Contains("UIEquipLevel")));

    // No higher tier exists for this level, so the screen shows the final text in place of a
    // requirement.
    player().equip_level = 9999;
    game->open("UIEquipLevel");
    EXPECT_EQ(textOf(root + "NowLevel"), "当前掉落仙器阶级：Lv9999");
    EXPECT_EQ(textOf(root + "NextLevel"), "已达最大阶级");
}

TEST_F(SmallGrowthScreens, EveryPlaceholderClosesOnItsMask) {
    showTitle();
    for (const std::string key : {"UIEquip", "UIAncientEquip", "UISkill", "UIPlayer", "UISkillStudy", "UIDailyReward",
                                  "UIAchievement", "UISetting", "UIMail", "UIBattleEnd"}) {
        game->open(key);
        game->click(key + "/ContentRoot/MaskBtn");
        EXPECT_THAT(views(), Not(Contains(key)));
    }
}

}  // namespace
}  // namespace wren
