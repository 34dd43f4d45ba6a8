/*
 * Plays the screens on which a role grows: talents, rolled role talents, forms, the two step
 * ladders and the sword's level. Each test puts the player record into a known state, clicks as a
 * player would, then compares the texts, colours and visibility with that record. The two fixtures
 * with constructors open their screen there, so their tests begin with it showing. Refused presses
 * are checked along with granted ones, by their toast and by what they leave unchanged.
 */
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "support/test_player.h"

namespace wren {
namespace {

using namespace testing;

using RoleGrowthScreen = PlayedGame;

struct TalentScreen : PlayedGame {
    const std::string Root = "UITalent/ContentRoot/";

    // The first position of three rows, and nothing else in the group.
    TalentScreen() {
        // The floor doubles as the id and fills the name and the description, so "T3" on the
        // screen means the row of floor 3. Doubled braces come out of fmt as single ones.
        const auto talent = [](int floor, int needPoint) {
            return fmt::format(R"({{"id":{0},"name":"T{0}","group":1,"floor":{0},"pos":1,"need_point":{1},
                "level_limit":2,"desc":"D{0}","type":1,"property":{{"param1":2,"param2":3,"param3":1}}}})",
                               floor, needPoint);
        };
        useRows("MstTalent", {talent(1, 0), talent(2, 1), talent(3, 0)});
        showTitle();
        // At level 25 the player has two talent points, the "/2" in the texts below.
        player().level = 25;
        game->open("UITalent");
    }

    std::string place(int floor) const { return fmt::format("{}BookFloorCell{}/PosBtn1", Root, floor); }
    // The study button acts on the place chosen last, so the place has to be clicked first.
    void study(int floor) {
        game->click(place(floor));
        game->click(Root + "StudyTalentBtn");
    }
};

// Two rules are told apart here. A place is dimmed while the rows above it hold too few points,
// but it may be studied as soon as the whole group holds enough. T2 needs one point: a point in
// T3, below it, satisfies the second rule and not the first.
TEST_F(TalentScreen, DimsByTheRowsAboveButStudiesByTheWholeGroup) {
    EXPECT_FALSE(isShown(Root + "BookFloorCell1/PosBtn2"));
    game->click(place(2));
    EXPECT_EQ(textOf(Root + "DetialTalentNeedPoint"), "解锁条件：该区域研习1点以上");
    EXPECT_EQ(colorOf(Root + "DetialTalentNeedPoint"), "#FF3131FF");
    EXPECT_THAT(toastsOfClick(Root + "StudyTalentBtn"), ElementsAre("条件不满足"));

    // T3 needs no points, so it can be studied at once and its condition text is empty.
    study(3);
    EXPECT_EQ(textOf(Root + "DetialTalentName"), "T3(1/2)");
    EXPECT_EQ(textOf(Root + "DetialTalentNeedPoint"), "");
    EXPECT_EQ(textOf(Root + "BookFloorCell3/BookFloorUseCount"), "第3排(1)");
    // Row 1 is still empty, so place 2 stays half transparent, although the group now holds the
    // one point it asks for.
    EXPECT_EQ(colorOf(place(2)), "#FFFFFF89");
    EXPECT_EQ(colorOf(place(2) + "/Text"), "#FFFFFF89");

    // This works while the place is dimmed, and spends the second of the two points.
    study(2);
    EXPECT_EQ(colorOf(Root + "DetialTalentNeedPoint"), "#31FF34FF");
    EXPECT_EQ(colorOf(place(2)), "#FFFFFFFF");
    EXPECT_EQ(colorOf(place(2) + "/Text"), "#DEFF00FF");
    EXPECT_EQ(textOf(Root + "RemainTalentPoint"), "空闲天赋点：0/2");
}

TEST_F(TalentScreen, AnotherTabAndAPaidResetClearTheChoice) {
    study(1);
    // The point in row 1 lies above row 2 and meets its need, so place 2 is lit without being
    // studied.
    EXPECT_EQ(colorOf(place(2)), "#FFFFFFFF");
    game->click(Root + "ChooseGroupBtn2");
    EXPECT_THAT(widget(Root + "ChooseGroupBtn2")["sprite"].asString(), EndsWith("btn_tab_1"));
    EXPECT_FALSE(isShown(Root + "StudyTalentBtn"));

    // Coming back to the first tab does not bring the choice back, so the place is clicked again
    // before the reset.
    game->click(Root + "ChooseGroupBtn1");
    game->click(place(1));
    // Without the item the reset is refused, and the studied point and the choice both remain.
    EXPECT_THAT(toastsOfClick(Root + "ResetTalentBtn"), ElementsAre("材料不足"));
    EXPECT_EQ(textOf(Root + "DetialTalentName"), "T1(1/2)");

    player().addItem(ItemConfigId::talent_item, 1);
    game->click(Root + "ResetTalentBtn");
    EXPECT_EQ(textOf(Root + "DetialTalentName"), "");
    EXPECT_EQ(textOf(Root + "RemainTalentPoint"), "空闲天赋点：2/2");
}

struct RoleTalentScreen : PlayedGame {
    const std::string Root = "UIRoleTalent/ContentRoot/";
    const std::string Popup = Root + "RoleTalentDetialPanel/RoleTalentDetialContent/";

    // A new player has no role talents, so the cells are hidden until the refresh button rolls the
    // first set. The check is an EXPECT because an ASSERT returns from its function and cannot
    // stand in a constructor.
    RoleTalentScreen() {
        showTitle();
        game->open("UIRoleTalent");
        EXPECT_FALSE(isShown(Root + "RoleTalent1"));
        game->click(Root + "RefreshBtn");
    }
};

// A roll puts a candidate beside the talent in the slot. It must be dropped or taken before the
// next roll, and the talent itself changes only when the candidate is taken.
TEST_F(RoleTalentScreen, RollsACandidateAndDropsOrTakesIt) {
    EXPECT_FALSE(isShown(Root + "RefreshBtn"));
    // Two of the second item and none of the first: the first button must be refused, and the
    // second can pay for exactly two rolls.
    player().addItem(ItemConfigId::role_talent_refresh_item_2, 2);
    const std::string first = textOf(Root + "RoleTalent3/Text");
    game->click(Root + "RoleTalent3");
    EXPECT_THAT(toastsOfClick(Popup + "RoleTalentDetialRefreshBtn1"), ElementsAre("材料不足"));

    game->click(Popup + "RoleTalentDetialRefreshBtn2");
    // A candidate is already waiting, so this press is refused. The count of 1 below shows that it
    // cost nothing.
    EXPECT_THAT(toastsOfClick(Popup + "RoleTalentDetialRefreshBtn2"), ElementsAre("操作失败"));
    EXPECT_EQ(textOf(Popup + "RefreshCostItem2"), "珍品气运石 1");
    game->click(Popup + "RoleTalentDetialRemoveBtn");
    EXPECT_EQ(textOf(Popup + "Name"), first);
    EXPECT_EQ(textOf(Popup + "NewName"), "");
    EXPECT_FALSE(isShown(Popup + "RoleTalentDetialReplaceBtn"));

    game->click(Popup + "RoleTalentDetialRefreshBtn2");
    // The reference is to the table's row and not to the slot, so it still names the candidate
    // after the replacement has changed the slot.
    const MstRoleTalent& candidate = *master().getRoleTalent(player().role_talent_array[3].new_talent_id);
    EXPECT_TRUE(isShown(Popup + "NewQuality"));
    EXPECT_EQ(textOf(Popup + "NewDesc"), candidate.desc);
    game->click(Popup + "RoleTalentDetialReplaceBtn");
    EXPECT_EQ(player().role_talent_array[3].talent_id, candidate.id);
    EXPECT_EQ(textOf(Root + "RoleTalent3/Text"), candidate.name);
}

TEST_F(RoleTalentScreen, ThePopupTakesNothingFromAPlayerWhoReplacedItsOwn) {
    game->click(Root + "RoleTalent1");
    const std::string shown = textOf(Popup + "Name");
    // The record is replaced while the popup is open, so the slot that the popup shows is no
    // longer in it. The single item would pay for a roll, which makes its count a proof that the
    // press took nothing.
    player() = PlyPlayer::Create();
    player().addItem(ItemConfigId::role_talent_refresh_item_1, 1);
    game->click(Popup + "RoleTalentDetialRefreshBtn1");
    EXPECT_EQ(player().getItemCount(ItemConfigId::role_talent_refresh_item_1), 1);
    EXPECT_EQ(textOf(Popup + "Name"), shown);
    EXPECT_TRUE(isShown(Root + "RoleTalent1")) << "a press that does nothing redraws nothing";

    // The popup is closed first, then the screen is opened again. It now sees a player without
    // talents and offers the first roll once more.
    game->click(Root + "RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn");
    game->close("UIRoleTalent");
    game->open("UIRoleTalent");
    game->click(Root + "RefreshBtn");
    EXPECT_FALSE(player().role_talent_array.empty());
}

TEST_F(RoleTalentScreen, EachCellOfTheListOpensItsOwnDetail) {
    game->click(Root + "OpenAllBtn");
    // Cells follow the order of the table. Two separate positions show that a cell passes on its
    // own index, and the mask click closes the detail before the next cell is clicked.
    for (const int index : {0, 7}) {
        game->click(cellOf("UIRoleTalentList/ContentRoot/RoleTalentList", index));
        EXPECT_EQ(textOf("UIRoleTalentDetial/ContentRoot/Desc"), master().MstRoleTalentDict.begin()[index].second.desc);
        game->click("UIRoleTalentDetial/ContentRoot/MaskBtn");
    }
}

// One button has three uses, told by its text: it unlocks a form, then chooses it, then puts it
// away. Unlocking alone does not choose, so the first form keeps its mark until the second press.
TEST_F(RoleGrowthScreen, AFormIsUnlockedThenChosenInPlaceOfTheLastThenPutAway) {
    showTitle();
    player() = makeRichPlayer();
    const int price = master().getRoleForm(2)->cost_coin;
    // One coin short is refused and takes nothing; the exact price is accepted and leaves 0.
    player().coin = price - 1;
    game->open("UIRoleForm");
    const std::string forms = "UIRoleForm/ContentRoot/RoleFormList";
    const std::string first = cellOf(forms, 0), second = cellOf(forms, 1);
    EXPECT_THAT(toastsOfClick(second + "/UnlockBtn"), ElementsAre("货币不足"));
    EXPECT_EQ(textOf(second + "/UnlockBtn/Text"), "解锁");
    EXPECT_EQ(player().coin, price - 1);

    player().coin = price;
    game->click(second + "/UnlockBtn");
    EXPECT_EQ(player().coin, 0);
    EXPECT_TRUE(isShown(first + "/ChooseState"));
    game->click(second + "/UnlockBtn");
    EXPECT_EQ(textOf(first + "/UnlockBtn/Text"), "选择");
    EXPECT_EQ(textOf(second + "/UnlockBtn/Text"), "取消");
    EXPECT_FALSE(isShown(first + "/ChooseState"));

    game->click(second + "/UnlockBtn");
    // 0 stands for no form at all, so putting the second form away does not return the player to
    // the first.
    EXPECT_EQ(player().role_form_id, 0);
    EXPECT_FALSE(isShown(second + "/ChooseState"));
}

// Both ladders share one set of checks. The row of step 2 holds the price and the required level
// for the climb from 1 to 2, and it is drawn in cell 1, as cells count from 0.
TEST_F(RoleGrowthScreen, BothLaddersAreClimbedOneStepAtATime) {
    showTitle();
    player() = makeRichPlayer();
    const MstRoleStar& star = *master().getRoleStar(2);
    const MstSwordAdvance& advance = *master().getSwordAdvance(2);
    // The level is held as a pointer into the player, so the checks read its value after each
    // click. It is taken after the rich player has been assigned.
    const std::tuple<std::string, int*, std::string, int, int, BigInt> ladders[] = {
        {"RoleStar", &player().role_star_level, fmt::format("角色 Lv{}", star.need_level), ItemConfigId::role_star,
         star.cost_item_count, star.cost_coin},
        {"SwordAdvance", &player().sword_advance_level, fmt::format("剑灵 Lv{}", advance.need_sword_level),
         ItemConfigId::sword_advance, advance.cost_item_count, advance.cost_coin},
    };
    for (const auto& [name, level, need, item, itemCost, coinCost] : ladders) {
        SCOPED_TRACE(name);
        game->open("UI" + name);
        const std::string steps = fmt::format("UI{0}/ContentRoot/{0}List", name);
        const std::string next = cellOf(steps, 1);
        EXPECT_EQ(textOf(next + "/SwordLevel"), need);
        EXPECT_EQ(colorOf(next), "#7E7E7EFF");
        // Cell 2 is step 3, which may not be taken while the player stands on step 1.
        EXPECT_THAT(toastsOfClick(cellOf(steps, 2, "UpgradeBtn")), ElementsAre("请先解锁上一级"));
        EXPECT_EQ(*level, 1);

        const BigInt items = player().getItemCount(item), coins = player().coin;
        game->click(next + "/UpgradeBtn");
        EXPECT_EQ(*level, 2);
        EXPECT_EQ(items - player().getItemCount(item), itemCost);
        EXPECT_EQ(coins - player().coin, coinCost);
        EXPECT_EQ(colorOf(next), "#FFFFFFFF");
        EXPECT_TRUE(isShown(next + "/FinishState"));
        EXPECT_FALSE(isShown(next + "/UpgradeBtn"));
        game->close("UI" + name);
    }
}

TEST_F(RoleGrowthScreen, ALadderOpensOnTheLastStepTaken) {
    showTitle();
    player().role_star_level = 20;
    game->open("UIRoleStar");
    const auto topOf = [](const std::string& path) { return widget(path)["rect"].asArray()[1]; };
    const std::string steps = "UIRoleStar/ContentRoot/RoleStarList";
    // Step 20 is cell 19. When its top meets the top of the list, the list has been scrolled to
    // it.
    EXPECT_EQ(topOf(cellOf(steps, 19)), topOf(steps));
}

TEST_F(RoleGrowthScreen, TheSwordRisesFromNoStatsToItsTopLevel) {
    // With one row, level 1 is both the first step and the last. Its 250 is shown as 0.250
    // seconds, and its zero attack has no line of its own.
    useRows("MstSwordStar", {R"({"id":1,"cost_coin":20000,"cost_item_id":1003,"cost_item_count":5,"health_point":100,
        "attack_point":0,"armor_point":0,"sword_speed":250,"sword_attack_rate":0,"sword_attack_count":0,"sword_count":2})"});
    showTitle();
    player().addItem(ItemConfigId::upgrade_equip, 7);
    player().coin = 9;
    game->open("UISwordStar");
    const std::string root = "UISwordStar/ContentRoot/";
    EXPECT_FALSE(isShown(root + "NowPanel/NowProperty1"));
    EXPECT_FALSE(isShown(root + "NextPanel/NextProperty2"));
    EXPECT_EQ(textOf(root + "NextPanel/NextProperty5"), "[技能冷却时间] -0.250秒");
    EXPECT_EQ(textOf(root + "UpgradeCostCoin"), "金币 9 / 20.00K");
    // The 7 items would cover the 5 needed, so the 9 coins alone cause the refusal, and the items
    // stay at 7.
    EXPECT_THAT(toastsOfClick(root + "UpgradeBtn"), ElementsAre("货币不足"));
    EXPECT_THAT(textOf(root + "UpgradeCostItem"), EndsWith(" 7 / 5"));

    player().coin = 20000;
    game->click(root + "UpgradeBtn");
    EXPECT_EQ(player().coin, 0);
    EXPECT_EQ(player().getItemCount(ItemConfigId::upgrade_equip), 2);
    EXPECT_EQ(textOf(root + "NowPanel/NowLevel"), "当前等级：Lv1");
    EXPECT_EQ(textOf(root + "NowPanel/NowProperty1"), "[生命值] +100");
    EXPECT_EQ(textOf(root + "UpgradeCostItem"), "已达最大等级");
    for (const char* offer : {"NextPanel", "UpgradeCostCoin", "UpgradeBtn"}) EXPECT_FALSE(isShown(root + offer));
}

}  // namespace
}  // namespace wren
