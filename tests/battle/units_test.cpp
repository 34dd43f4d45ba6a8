// Units, the maps that send them, and the module that keeps them.
#include "battle/battlefield.h"
#include "config/master_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_util.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = MonsterObject::State;
using Units = Battlefield;
using Maps = Battlefield;
using Module = Battlefield;

TEST_F(Units, WalkUpFacingTheMonsterStrikeOnceAndVanish) {
    random->rolls = {1000};
    // Handles rather than references, because the unit is destroyed during the test. Its handle
    // then tests as false, while the figure's node lives on, switched off.
    const Handle unit = &sendUnit({13, 0}, {.attack_point = 100, .attack_interval = 400}, 60007);
    const Handle<Node> figure = unit->gameObject;
    EXPECT_EQ(pictureOf(*unit), "7");

    EXPECT_NEAR(runUntil([&] { return unit->state == State::windUp; }), 1, 2.5 * Frame);
    EXPECT_TRUE(UIUtil::FindImage(*figure, "Img").style.flipX);
    // The wind-up takes the 0.4 seconds of the attack interval, and the unit dies with its one
    // strike. That strike takes 100 of the 1100 health of level 1 and pays 100 coins.
    EXPECT_NEAR(runUntil([&] { return unit->isDead; }), 0.45, 2.5 * Frame);
    EXPECT_EQ(player().now_health, 1000);
    EXPECT_EQ(player().coin, 100);
    // The dead unit no longer counts, even though it is removed in the next frame.
    EXPECT_EQ(battle().getMonsterCount(), 0);

    run(1);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(figure->isActive());
    EXPECT_NEAR(runUntil([] { return battle().deathEffectArray.empty(); }), 0.3, 2.5 * Frame);
}

TEST_F(Units, ShowNumbersOnlyForTheFiveNewestHeroes) {
    player().hero_array.add(60010, PlyHero::Create(60010, 1));
    // The attack tells the labels apart: 1, 5, 6 and 10. With 60010 as the highest hero owned, the
    // five newest start at 60006, so the strikes of 1 and 60005 show nothing.
    for (const int id : {1, 60005, 60006, 60010}) sendUnit({}, {.attack_point = id % 100}, id);
    runUntil([] { return battle().getMonsterCount() == 0; });
    EXPECT_THAT(floatingTexts(), ElementsAre("6", "10"));
}

TEST_F(Units, PauseForBothSkillsOnALongWalk) {
    // 100 units away, so that the walk is long enough for both skills to come due before the unit
    // is within range.
    const MonsterObject& unit = battle().createMonster(60001, {100, 0, 0}, {}, 3);
    EXPECT_EQ(UIUtil::FindText(*unit.gameObject, "Count").text(), "x3");

    EXPECT_NEAR(runUntil([&] { return unit.state == State::skill1; }), 3, 2 * Frame);
    // The unit stands on this spot through both skills, 0.63 seconds each, and leaves it after the
    // second.
    const Vec3 halt = unit.position();
    EXPECT_NEAR(runUntil([&] { return unit.state == State::skill2; }), 0.63, 2 * Frame);
    EXPECT_NEAR(runUntil([&] { return unit.position() != halt; }), 0.63, 2 * Frame);
}

TEST_F(Maps, SendEveryOwnedHeroEachSecondAndCountItsKills) {
    constexpr int HeroWithoutARow = 2001;
    player().hero_array[60001] = {.id = 60001, .level = 3, .star = 2};
    // An owned hero whose id is in no table must not keep the others from being sent.
    player().hero_array[HeroWithoutARow] = PlyHero::Create(HeroWithoutARow, 1);
    // The heroes were written straight into the array, so what is derived from them has to be
    // worked out again.
    player().recalculate(false);

    // The first wave comes with the frame that passes a full second: none at 0.9, the wave at 1.2.
    for (const size_t units : {0, 0, 0, 2}) {
        run(1, 0.3F);
        EXPECT_EQ(battle().monsterArray.size(), units);
    }
    EXPECT_EQ(battle().monsterArray.begin()->second->getAttackPoint(),
              player().getHeroPropertyValue(60001, BattleProperty::attack_point));
    // The record stands at 3 after seven frames and at 6 after the eighth. The time over a second
    // is not carried on, or else the seventh frame, at 2.1 seconds, would have brought the next
    // wave.
    run(3, 0.3F);
    EXPECT_EQ(player().monster_record_array[60001].count, 3);
    run(1, 0.3F);
    EXPECT_EQ(player().monster_record_array[60001].count, 6);
}

TEST_F(Maps, SendATapUnitFromOneOfThreeSides) {
    // The first roll picks the side: 2 is left, 3 is right and 4 is below. The next two go into
    // the place on that side, and the last is the attack interval in thousandths of a second, so
    // 250 gives 0.25.
    const std::pair<std::deque<std::int64_t>, Vec3> cases[] = {
        {{2, 0, 1000, 250}, {-12, 1, 0}}, {{3, 300, 0, 250}, {12, -9, 0}}, {{4, 1200, 300, 250}, {6, -15, 0}}};
    for (const auto& [rolls, place] : cases) {
        random->rolls = rolls;
        battle().map->createMonster();
        // Units are kept by id and ids go up, so the last entry is the newest unit.
        const MonsterObject& unit = *battle().monsterArray.rbegin()->second;
        EXPECT_EQ(unit.position(), place);
        EXPECT_EQ(unit.getAttackInterval(), 0.25F);
        EXPECT_EQ(unit.getAttackPoint(), master().getHero(1)->attack_point);
        EXPECT_EQ(unit.getCriticalRate(), 500);
    }
    EXPECT_EQ(battle().getMapRemainMonsterCount(), 103);
    EXPECT_THAT(player().monster_record_array, IsEmpty());

    // Tap units take their stats from hero row 1. Without that row no unit is sent, and the count
    // stays at 3.
    MasterManager::Instance().MstHeroDict.erase(1);
    battle().map->createMonster();
    EXPECT_EQ(battle().getMonsterCount(), 3);
}

TEST_F(Maps, OfWavesAreWonAfterTheLastWaveOnceTheFieldIsEmpty) {
    battle().map = std::make_unique<MapTower>(1, 1);
    EXPECT_EQ(battle().map->monsterProperty.health_point, master().getTower(1)->health_point);
    // It never gets to strike, so it stays in the field and holds up the win until the test kills
    // it.
    MonsterObject& straggler = standUnit({});

    run(20 * 4, 0.25F);
    EXPECT_EQ(battle().getMapRemainMonsterCount(), 1);
    EXPECT_FALSE(battle().map->refresh_all);
    // The last wave is out between 20 and 22 seconds, but refresh_all alone does not win:
    // tower_level is still 0 while the straggler lives.
    run(8, 0.25F);
    EXPECT_TRUE(battle().map->refresh_all);
    EXPECT_EQ(player().tower_level, 0);

    straggler.onDeath();
    // onDeath leaves the win to the next frame, in which the module raises the level and goes back
    // to the daily map.
    run(1);
    EXPECT_EQ(player().tower_level, 1);
    EXPECT_EQ(battle().map->mapInfo.mapType, MapType::daily);
}

TEST_F(Maps, OfEveryKindReportTheirOwnWin) {
    const int challengeId = master().MstChallengeDict.begin()->first;
    ASSERT_TRUE(player().startChallenge(challengeId));
    // The module puts a daily map in place of one that has been won, so the change of type is the
    // sign of the win.
    const auto win = [this](std::unique_ptr<MapObject> map) {
        battle().map = std::move(map);
        runUntil([] { return battle().map->mapInfo.mapType == MapType::daily; }, 0.25F);
    };

    win(std::make_unique<MapChallenge>(challengeId, 1));
    win(std::make_unique<MapEquip>(1, 1));
    EXPECT_EQ(player().challenge_array[challengeId].count, 1);
    EXPECT_EQ(player().equip_level, 2);

    // Neither of the next two wins may change anything about the player, so the whole state is
    // compared.
    const PlayerState before = player();
    win(std::make_unique<MapForm>(1, 1));
    win(std::make_unique<MapTower>(-1, 1));
    EXPECT_TRUE(before == player());
}

TEST_F(Module, EndsABossFightAfterAMinuteAndRevivesTheMonster) {
    battle().map->hasRefreshBoss = true;
    // 240 x 0.25 is exactly 60, and as 0.25 has an exact binary form, the sum can be compared
    // without a tolerance. The fight lasts through the 60th second, and the next frame starts the
    // count again at 0.25.
    run(240, 0.25F);
    EXPECT_EQ(battle().getBattleTime(), 60);
    run(1, 0.25F);
    EXPECT_EQ(battle().getBattleTime(), 0.25F);

    monster().onDeath();
    run(1);
    EXPECT_TRUE(monster().canBeTarget());
}

TEST_F(Module, ClearsTheFieldForAChangeOfMapAndKeepsCountingIds) {
    setProperty(BattleProperty::attack_point, 1);
    const std::int64_t oldId = standUnit({}).id;
    standUnit({}).onDeath();
    monster().useSkill(11002);
    monster().useSkill(11001);
    strike(100);
    // Opens map 2, which changeMap would otherwise have no reason to allow.
    player().pass_max_map_id = 2;
    ASSERT_TRUE(player().changeMap(2, 7));

    // The great monster is the one node left: the living unit, the puff of the dead one and the
    // skills are gone.
    EXPECT_EQ(std::ranges::count_if(battle().mapTransform->children(), &Node::isActive), 1);
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_THAT(battle().skillArray, IsEmpty());
    EXPECT_EQ(pictureOf(monster()), "17");
    // The change of map does not heal. The 1100 of level 1 less the strike of 100 remains,
    // although level 7 of map 2 has a maximum of 2700.
    EXPECT_EQ(monster().getHealthPoint(), 1000);
    EXPECT_EQ(battle().choose_map_id, 1);
    // The two units before the change had oldId and oldId + 1, so neither id is given out a second
    // time.
    EXPECT_GT(standUnit({}).id, oldId + 1);
}

TEST_F(Module, FindsEnemiesAndTheWayBackFromATag) {
    const Vec3 centre = monster().position();
    EXPECT_EQ(battle().getRandomEnemy(Team::greatMonster), nullptr);
    // A dead unit within range, which the searches below must pass over.
    standUnit({0.5F, 0}).onDeath();
    MonsterObject* onTheSpot = &standUnit({});
    MonsterObject* first = &standUnit({2, 0});
    MonsterObject* second = &standUnit({-2, 0});
    standUnit({0, -2.01F});

    // The radius includes its edge: units at a distance of 2 are found and the one at 2.01 is not.
    EXPECT_THAT(battle().getEnemyArrayByRadius(centre, Team::greatMonster, 2), ElementsAre(onTheSpot, first, second));
    // A radius of 0 sets no limit. The unit on the very spot is passed over, and of two at the
    // same distance the earlier one is taken.
    EXPECT_EQ(battle().getNearestEnemyByRadius(centre, Team::greatMonster, 0), first);
    // The great monster is found although it is 20 units away and the radius is 3.
    EXPECT_EQ(battle().getNearestEnemyByRadius({20, 0, 0}, Team::heroes, 3), &monster());
    // The roll counts from 0 among the living, in the order they were sent: onTheSpot, first,
    // second.
    random->rolls = {2};
    EXPECT_EQ(battle().getRandomEnemy(Team::greatMonster), second);

    for (BattleObject* object : std::initializer_list<BattleObject*>{first, &monster()}) {
        const auto& tag = *object->gameObject->get<MonoObjectProperty>();
        EXPECT_EQ(battle().getBattleObject(tag.id, tag.type, tag.team), object);
    }
    EXPECT_EQ(battle().getBattleObject(first->id, BattleObjectType::bullet, Team::heroes), nullptr);
}

TEST_F(Module, RunsOnWithoutLayoutsOrALobby) {
    for (const char* name : {"Monsters/Monster1001", "TextMO"}) breakLayout(std::string("Prefabs/Game/") + name);
    sendUnit({}, {.attack_point = 1});
    strike(1);
    run(120);
    EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("NoSuchElement")));
    // The unit is kept even though its figure failed to load, but it cannot be chosen as a target.
    EXPECT_EQ(battle().monsterArray.size(), 1);
    EXPECT_EQ(battle().getRandomEnemy(Team::greatMonster), nullptr);

    UIManager::Instance().CloseUI("UILobby");
    strike(1);
    battle().gameOver();
    EXPECT_THAT(battle().monsterArray, IsEmpty());
    // 1100 less the two strikes of 1. The unit's own attack of 1 is not in it, so without a figure
    // it did not strike in those 120 frames.
    EXPECT_EQ(player().now_health, 1098);
}

}  // namespace
}  // namespace wren
