/*
 * Presses the numbered test buttons of the UIGm panel and checks what they do to the player. The
 * fixture shows the title and opens the panel, which is why most tests can press at once. They set
 * up the player by hand, press, and compare the player with the expected amounts. The last two
 * tests look at the panel as a whole: the screens it leads to, and whether the game still runs,
 * saves and loads after all nineteen buttons.
 */
#include <set>

#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/played_game.h"
#include "support/test_player.h"

namespace wren {
namespace {

using namespace testing;

struct GmPanel : PlayedGame {
    GmPanel() {
        showTitle();
        game->open("UIGm");
    }

    void press(int number) { game->click(fmt::format("UIGm/ContentRoot/TestBtn{}", number)); }
};

TEST_F(GmPanel, GrantsCoinsAndDiamonds) {
    const std::tuple<int, BigInt, BigInt> grants[] = {
        {1, BigInt::powerOfTen(83), 10'000},
        {10, 0, 100'000},
        {14, 10'000, 0},
        {15, 100'000, 0},
        {16, 1'000'000, 0},
        {17, 10'000'000, 0},
        {18, 100'000'000, 0},
        {19, 0, 1000},
    };
    for (const auto& [button, coins, diamonds] : grants) {
        // Starting from 7 instead of 0 shows that a button adds to what is there: button 14 must
        // give 10007, not 10000.
        player().coin = player().diamond = 7;
        press(button);
        EXPECT_EQ(player().coin, coins + 7) << button;
        EXPECT_EQ(player().diamond, diamonds + 7) << button;
    }
    press(11);
    EXPECT_EQ(player().coin, 0);
}

TEST_F(GmPanel, GrantsChipsEquipmentAndExperience) {
    const std::size_t kinds = player().item_array.size();
    press(2);
    EXPECT_EQ(player().item_array.size(), kinds + 30);
    for (const int id : {107001, 102005, 401003, 502005}) EXPECT_EQ(player().getItemCount(id), 100);
    press(5);
    EXPECT_EQ(player().getEquipCount(), 10);
    const int level = player().level;
    press(6);
    press(7);
    // Button 6 gives one level and button 7 a thousand.
    EXPECT_EQ(player().level, level + 1 + 1000);
}

TEST_F(GmPanel, SetsProgressChangesTheDayAndStartsOver) {
    player().skill_array[11002] = PlySkill::Create(11002, 3);
    player().sign_reward_flag = 1;
    press(3);
    EXPECT_EQ(player().pass_max_map_id, 20);
    EXPECT_EQ(player().skill_array[11001].level, 800);
    EXPECT_EQ(player().skill_array[11002].level, 3) << "an owned skill keeps its level";
    press(8);
    EXPECT_EQ(player().sign_reward_flag, 0);

    press(4);
    EXPECT_EQ(player().level, PlyPlayer::Create().level);
    EXPECT_TRUE(player().skill_array.empty());
    press(14);
    EXPECT_EQ(player().coin, PlyPlayer::Create().coin + 10'000);
}

// Button 11 empties the purse, so the coins afterwards are the pay alone. Button 12 pays for 300
// seconds and button 13 for 3600 more, which makes 3900 in all.
TEST_F(GmPanel, PaysForTheStrikesOfHeroesThatHaveARow) {
    constexpr int Hero = PlyPlayer::FirstHeroId;
    player().hero_array[Hero].level = 2;
    // The level was written straight into the hero, so the properties have to be worked out again
    // before the attack is read.
    player().recalculate(false);
    const BigInt perSecond = player().getHeroPropertyValue(Hero, BattleProperty::attack_point) * 2;
    press(11);
    press(12);
    EXPECT_EQ(player().coin, perSecond * 300);
    press(13);
    EXPECT_EQ(player().coin, perSecond * 3900);
    EXPECT_EQ(player().monster_record_array[Hero].count, 4);

    player().hero_array.clear();
    press(11);
    press(12);
    EXPECT_EQ(player().coin, 0) << "no heroes, no strikes";

    press(9);
    press(12);
    EXPECT_EQ(player().hero_array.size(), 9);
    EXPECT_EQ(player().hero_array[7].level, 13273523);
    // Button 9 also adds heroes that have no row, and these must leave no record.
    for (const auto& [id, hero] : player().hero_array)
        EXPECT_EQ(player().monster_record_array.contains(id), master().getHero(id) != nullptr) << id;
}

// The lobby has no way into these, on purpose. Each must close itself again, or the tester is stuck.
TEST_F(GmPanel, OpensTheScreensThatTheLobbyLeavesOutAndEachClosesItself) {
    std::set<std::string> linked;
    // Described once, before any screen covers the panel. A node with "opens" names the view that
    // its button leads to.
    const Json panel = describeTree("UIGm/ContentRoot");
    for (const Json& node : panel.asArray()) {
        const Json* opens = node.find("opens");
        if (!opens) continue;
        const std::string key = opens->asString();
        linked.insert(key);
        game->click(node["path"].asString());
        EXPECT_EQ(views().back(), key);
        game->click(key + "/ContentRoot/MaskBtn");
        EXPECT_EQ(views().back(), "UIGm") << key << " does not close";
    }
    EXPECT_THAT(linked, UnorderedElementsAre("UIMap", "UITower", "UIChallenge", "UIEquipLevel",
                                             "UIAccumulativeAdvertise", "UIDailyReward", "UIAchievement", "UISetting",
                                             "UIMail", "UIEquip", "UIAncientEquip", "UISkill", "UIPlayer"));
}

TEST_F(GmPanel, EveryButtonLeavesARunningGameThatSavesAndLoads) {
    enterLobby();
    game->open("UIGm");
    for (int button = 1; button <= 19; ++button) {
        // The first five buttons each start from a maxed player, since button 4 wipes the save.
        // From button 6 on the effects pile up on one player.
        if (button < 6) player() = makeMaxedPlayer();
        press(button);
        game->wait(0.3);
    }
    const auto heroes = player().hero_array;
    // Launching again loads the player from the save, so equal heroes show that the saved state
    // can be read back.
    launch();
    EXPECT_EQ(player().hero_array, heroes);
}

}  // namespace
}  // namespace wren
