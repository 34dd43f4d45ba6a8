/*
 * Plays the lobby through its widgets and compares what they show with the player's fields and the
 * master tables. A test enters the lobby, then either clicks or writes straight into the player,
 * lets game time pass, and reads the widgets again. Changed fields reach the labels, flags and
 * buttons only after such a wait, mostly 1.1 seconds. Heroes keep sending units during the waits,
 * so tests that need steady numbers clear the hero array first. Settings and replaced tables count
 * from a launch on, which is why they are given before or with entering.
 */
#include "battle/battle_module.h"
#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/played_game.h"
#include "engine/input.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/text.h"
#include "player/formulas.h"
#include "support/test_player.h"
#include "ui/object_pool_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using CommonUtil::FormatNumber;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Lobby = PlayedGame;

// These prefixes end in a slash, so a test appends the widget's name directly.
const std::string Top = "UILobby/ContentRoot/TopPanel/";
const std::string Bottom = "UILobby/ContentRoot/BottomPanel/";
const std::string Results = "UILobby/ContentRoot/RewardPanel/RewardPanelContent/";

// Collects paths rather than a yes or no, so that a failed IsEmpty names the labels that do not
// fit. Nodes without an "overflow" entry are skipped before the entry is read.
std::vector<std::string> overflowingTexts() {
    std::vector<std::string> paths;
    const Json tree = describeTree("UILobby");
    for (const Json& node : tree.asArray())
        if (node.find("overflow") && node["overflow"].asBool()) paths.push_back(node["path"].asString());
    return paths;
}

TEST_F(Lobby, ANewPlayerEarnsInTwoMinutesWhatTheTablesPredict) {
    // Without levels to reach, the kill record counts the units and leaves their attack alone.
    assetOverlay.write("Config/MstMonsterRecordConfig.json", "[]");
    // Entering comes after the overlay is written, since tables are replaced from the next launch
    // on.
    enterLobby();
    game->wait(120);

    const int attack = master().getHero(PlyPlayer::FirstHeroId)->base_attack;
    const int sent = player().monster_record_array[PlyPlayer::FirstHeroId].count;
    // A unit that was sent and is no longer on the field has struck once. With 119 sent and 3
    // still out, that makes 116 strikes.
    const int strikes = sent - battle().getMonsterCount();
    // A second of float frames is 61 of them, and the last three units may be on their way.
    EXPECT_NEAR(sent, 119, 1);
    EXPECT_GE(strikes, sent - 3);

    const MstMap& map = *master().getMap(1);
    int level = 1;
    // Full health at level n is the base plus n times health_point; this is level 1.
    BigInt health = map.base_health_point + map.health_point;
    // Replays the fight one strike at a time. A strike that brings health to zero or below starts
    // the next level at full health, and the surplus damage is lost: with attack 10 and health 25,
    // three strikes leave 15, 5 and then level 2 untouched.
    for (int i = 0; i < strikes; ++i)
        if ((health -= attack) <= 0) health = map.base_health_point + map.health_point * ++level;
    // Unless a level was passed, the checks below would say nothing about the step from one level
    // to the next.
    EXPECT_GT(level, 1);
    EXPECT_EQ(player().choose_map_level, level);
    EXPECT_EQ(player().now_health, health);
    // A strike pays its whole attack in coins, even the part beyond the health that was left.
    EXPECT_EQ(player().coin, strikes * attack);

    EXPECT_EQ(textOf(Top + "PlayerCoin"), FormatNumber(strikes * attack));
    EXPECT_EQ(textOf(Top + "PlayerBattlePoint"), FormatNumber(attack) + "/S");
    EXPECT_EQ(textOf(Top + "MapLevel"), "圣光军 " + std::to_string(level));
    EXPECT_THAT(engine().assets().missing(), IsEmpty());
    EXPECT_THAT(game->takeToasts(), IsEmpty());
}

TEST_F(Lobby, EveryPressSendsAUnitEvenOnAButton) {
    enterLobby();
    // Without heroes, units come from presses alone, so the count below can be exact: one for the
    // tap on the field, one for the button.
    player().hero_array.clear();
    game->tap({540, 1200});
    game->click(Bottom + "HeroRecruitBtn1");
    EXPECT_EQ(battle().getMonsterCount(), 2);

    // Too few stones: the toast that says so lets a press through to whatever lies under it.
    game->wait(0.6);
    // Read while the toast is still up, since the check below needs the place it covers.
    const Rect plate = widgetAt("UINotice/ContentRoot/NoticePanel/NoticeCell/#0").worldRect();
    EXPECT_EQ(Input::nodeAt(plate.center()), nullptr);
    game->wait(2.4);
    // By now both units have arrived, and each paid the attack of hero 1.
    EXPECT_EQ(player().coin, 2 * master().getHero(1)->attack_point);
}

TEST_F(Lobby, EveryButtonOpensItsScreen) {
    // The tap score settings are needed for the TapReward button, which is hidden when the state
    // is 0.
    enterLobby(R"({"local_server": {"tap_score_state": 1, "tap_score_map_id": 1}})");
    // One name yields both ends of the check: "Shop" is opened by OpenShopBtn and must bring up
    // UIShop. The spelling therefore has to match the widget and the screen key exactly.
    const std::pair<std::string, std::vector<std::string>> panels[] = {
        {Top,
         {"TapReward", "ActiveCode", "PassMapReward", "Energy", "Advertise", "Sign", "MonsterRecord", "HeroAdvance",
          "Shop", "Task", "OnlineReward", "Rank", "HistoryRecord"}},
        {Bottom, {"Hero", "AncientWeapon", "Animal", "Artifact", "Lottery", "MapReward"}},
        {"UILobby/ContentRoot/GrowthStrip/",
         {"Talent", "RoleTalent", "RoleForm", "RoleStar", "SwordStar", "SwordAdvance", "GoldFinger", "DetialProperty"}},
    };
    for (const auto& [panel, names] : panels) {
        for (const std::string& name : names) {
            game->click(panel + "Open" + name + "Btn");
            EXPECT_EQ(views().back(), "UI" + name);
            // A screen left open could cover the button that is clicked next.
            game->close("UI" + name);
        }
    }
}

TEST_F(Lobby, TheServersSwitchesGuardTheEmblemTheChatGroupAndTheReview) {
    enterLobby(R"({"local_server": {"is_gm": 0, "qq_state": 0, "tap_score_state": 0}})");
    // With is_gm at 0 the emblem can still be clicked, but nothing opens.
    game->click(Top + "EmblemBtn");
    EXPECT_THAT(views(), Not(Contains("UIGm")));
    for (const char* name : {"OpenQQBtn", "OpenTapRewardBtn"}) EXPECT_FALSE(isShown(Top + name)) << name;

    // Entering again restarts the game, which is how the changed settings take effect.
    enterLobby(R"({"local_server": {"is_gm": 1, "qq_state": 1, "qq_url": "https://example.org/chat",
                                    "tap_score_state": 1, "tap_score_map_id": 2}})");
    game->click(Top + "OpenQQBtn");
    EXPECT_THAT(game->openedUrls(), ElementsAre("https://example.org/chat"));
    // Rows are map, tap_reward_flag and whether the button shows. The wanted map is 2, so map 1
    // hides it, map 2 with flag 1 offers it, and flag 2 takes it away again. Only the first row
    // names std::array; the plain braces after it take on that type.
    for (const auto [map, flag, isOffered] : {std::array{1, 0, 0}, {2, 1, 1}, {2, 2, 0}}) {
        player().choose_map_id = map;
        player().tap_reward_flag = flag;
        game->wait(1.1);
        EXPECT_EQ(isShown(Top + "OpenTapRewardBtn"), isOffered);
    }
    // Even with is_gm at 1 this button stays hidden, and the emblem is the way in.
    EXPECT_FALSE(isShown(Top + "OpenGmBtn"));
    game->click(Top + "EmblemBtn");
    EXPECT_THAT(views(), Contains("UIGm"));
}

TEST_F(Lobby, RecruitsShowTheirCardsAndTooFewStonesChangeNothing) {
    enterLobby();
    // Twenty stones pay for ten recruits and then one, which leaves the 9 checked further down,
    // too few for another ten.
    player().addItem(PlyPlayer::RecruitItemId, 20);
    game->click(Bottom + "HeroRecruitBtn2");
    EXPECT_TRUE(isShown(Results + "HeroRecruitCell10"));
    EXPECT_THAT(overflowingTexts(), IsEmpty());

    // A full copy, so that what the single recruit adds can be told from what the first ten gave.
    const PlyPlayer before = player();
    game->click(Bottom + "HeroRecruitBtn1");
    EXPECT_EQ(textOf(Bottom + "RecruitItemCount"), "剩余召唤石 9");
    // The ten cards of the previous recruit must not linger behind the single new one.
    EXPECT_FALSE(isShown(Results + "HeroRecruitCell2"));
    // The test does not know which hero comes up. It finds it as the one whose item count grew the
    // most, since the other heroes gained 0.
    const auto gained = [&](int id) { return player().getItemCount(id) - before.getItemCount(id); };
    const auto& [id, hero] =
        *std::ranges::max_element(master().MstHeroDict, {}, [&](const auto& row) { return gained(row.first); });
    const std::string card = Results + "HeroRecruitCell1";
    EXPECT_EQ(textOf(card + "/HeroName"), hero.name);
    EXPECT_EQ(textOf(card + "/RewardName"), master().getItemName(id) + " x" + gained(id).toString());
    EXPECT_EQ(widget(card + "/HeroPath")["sprite"].asString(), hero.recruit_path);
    EXPECT_EQ(widget(card)["sprite"].asString(), MasterManager::getRecruitBg(hero.quality));

    game->click(Results + "GetRewardBtn");
    // Empties the toasts collected so far, so that the list below holds only those of the refused
    // recruit.
    game->takeToasts();
    game->click(Bottom + "HeroRecruitBtn2");
    EXPECT_THAT(game->takeToasts(), ElementsAre("材料不足"));
    EXPECT_FALSE(isShown(card));
    EXPECT_EQ(player().getItemCount(PlyPlayer::RecruitItemId), 9);
}

TEST_F(Lobby, RedFlagsMarkWhatCanBeClaimedOrUpgraded) {
    enterLobby();
    // With no heroes sending units, the battle cannot raise the level that the rows below set.
    player().hero_array.clear();
    // Waits before it looks, so a field can be changed right before the call.
    const auto isFlagged = [this](const std::string& flag) {
        game->wait(1.1);
        return isShown(flag);
    };

    EXPECT_TRUE(isFlagged(Top + "OpenSignBtn/SignRedFlag"));
    player().signReward();
    EXPECT_FALSE(isFlagged(Top + "OpenSignBtn/SignRedFlag"));

    // A player at level 5 has passed 4 levels, so with reward 4 claimed nothing is due until level
    // 6. At the upper end reward 3000 is the last that raises the flag: 2999 claimed at level 3001
    // does, 3000 claimed at level 3500 does not.
    for (const auto [claimed, level, isDue] : {std::array{4, 5, 0}, {4, 6, 1}, {2999, 3001, 1}, {3000, 3500, 0}}) {
        player().pass_map_reward_id = claimed;
        player().choose_map_level = level;
        EXPECT_EQ(isFlagged(Top + "OpenPassMapRewardBtn/PassMapRewardRedFlag"), isDue) << claimed << " " << level;
    }

    const std::pair<std::string, int> pieces[] = {{"AncientWeapon", master().MstAncientWeaponDict.end()[-1].first},
                                                  {"Animal", master().MstAnimalDict.end()[-1].first},
                                                  {"Artifact", master().MstArtifactDict.end()[-1].first}};
    for (const auto& [name, id] : pieces) {
        // Stops one chip short of the first upgrade. If that needs 10, then 9 leave the flag down
        // and the tenth raises it.
        player().addItem(id, master().getChipUpgrade(1)->need_chip_count - 1);
        EXPECT_FALSE(isFlagged(Bottom + name + "RedFlag"));
        player().addItem(id, 1);
        EXPECT_TRUE(isFlagged(Bottom + name + "RedFlag"));
    }
    player() = makeMaxedPlayer();
    // The loop above left this flag raised, so it has to go down for the new player.
    EXPECT_FALSE(isFlagged(Bottom + "AnimalRedFlag"));
    EXPECT_THAT(overflowingTexts(), IsEmpty());
}

TEST_F(Lobby, TheEnergyBuffDoublesTheShownIncomeWhileItRuns) {
    enterLobby();
    player().advertise_info.energy_buff_end_time = CommonUtil::GetCurrentTime() + 3;
    // The buff lasts 3 seconds: 1.1 seconds in it still runs, and after 4.2 it is over. The
    // expected text is built from battle_point at the moment of each check.
    game->wait(1.1);
    EXPECT_EQ(textOf(Top + "PlayerBattlePoint"), FormatNumber(player().battle_point * 2) + "/S");
    game->wait(3.1);
    EXPECT_EQ(textOf(Top + "PlayerBattlePoint"), FormatNumber(player().battle_point) + "/S");
}

TEST_F(Lobby, TheEnergyBuffAddsTheArtifactsBonusInSinglePrecision) {
    enterLobby();
    // Without heroes nothing recalculates the battle points that the test sets.
    player().hero_array.clear();
    player().advertise_info.energy_buff_end_time = CommonUtil::GetCurrentTime() + 100;
    game->wait(1.1);
    auto& artifacts = MasterManager::Instance().MstArtifactDict;
    // A reference into the table itself, so the values written in the loop reach the game without
    // a restart.
    MstArtifact& bonus = std::ranges::find_if(artifacts, [](const auto& row) {
                             return row.second.type == ArtifactType::energy_buff;
                         })->second;
    player().artifact_array[bonus.id] = {bonus.id, 1};

    // A bonus of 3 rounds up to 10004 ten-thousandths in floats, and would give 200.03M in doubles.
    for (const auto& [value, shown] : {std::pair{0, "200.00M/S"}, {500, "205.00M/S"}, {3, "200.04M/S"}}) {
        // The bonus adds to the doubling instead of multiplying it: 500 ten-thousandths on 100M
        // give 100M x 2.05 = 205.00M, not 210.00M.
        bonus.value = value;
        player().battle_point = 100'000'000;
        game->wait(1.1);
        EXPECT_EQ(textOf(Top + "PlayerBattlePoint"), shown) << value;
    }
}

TEST_F(Lobby, ComingBackPaysTheTimeAwayAndMovesTheMonsterOn) {
    enterLobby();
    // The second start runs on the same data folder with the clock an hour later, so the game
    // finds its own save and 3600 seconds to pay for.
    enterLobby("{}", TestStartTime + 3600);
    EXPECT_THAT(views(), Contains("UIOffline"));
    EXPECT_GT(player().getMapIndex(), 1);
    // The label in the scene has to follow the health that the time away left, not the one from
    // before.
    EXPECT_EQ(engine().scene().find("Map/Player/HealthRate")->get<Text>()->text(), FormatNumber(player().now_health));
}

TEST_F(Lobby, AFullBattleMakesNoSceneObjectOnceThePoolsAreWarm) {
    enterLobby();
    player() = makeFullArmy();
    // The battle was set up for the old player, so it is reset after the swap.
    battle().resetMonster();
    game->wait(3);
    // More than are ever out at once, and far fewer than are needed in all.
    for (const std::string name : {"Monsters/Monster1001", "DeathEffect", "TextMO"})
        ObjectPoolManager::Instance().InitPrefabByCount("Prefabs/Game/" + name, 80);
    // Taken after the pools are filled, so that those copies do not count. From here on a single
    // new copy fails the test.
    const size_t warm = layouts().copiesMade();
    game->wait(30);
    EXPECT_EQ(layouts().copiesMade(), warm);
}

}  // namespace
}  // namespace wren
