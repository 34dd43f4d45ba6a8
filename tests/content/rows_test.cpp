// The rows that the rules, the screens and the game-master panel take for granted.
#include <set>

#include "screens/view_classes.h"
#include "shipped_tables.h"

namespace wren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// An empty name is reported as well as a repeated one. Of two rows with the same name, the later
// id is the one reported.
void expectUniqueNames(const auto& table) {
    std::set<std::string> names;
    for (const auto& [id, row] : table) EXPECT_TRUE(!row.name.empty() && names.insert(row.name).second) << id;
}

TEST_F(ShippedTables, HaveFiveHeroesAQualityAndOneForTaps) {
    // Both ends of range are included, so this makes 26 ids. The first, 60000, is replaced by 1,
    // the hero for taps, which leaves 60001 to 60025 for the five qualities.
    std::vector<int> ids = range(60000, 60025);
    ids.front() = 1;
    ASSERT_EQ(idsOf(tables.MstHeroDict), ids);
    for (const auto& [id, hero] : tables.MstHeroDict) {
        // Five ids in a row share a quality: 60001 to 60005 give 1, 60006 gives 2 and 60025 gives
        // 24 / 5 + 1 = 5. Hero 1 lies outside this numbering and is named apart.
        EXPECT_EQ(hero.quality, id == 1 ? 1 : (id - 60001) / 5 + 1) << id;
        EXPECT_TRUE(hero.attack_point > 0 && hero.base_attack > 0) << id;
        EXPECT_TRUE(hero.unlock_need_chip > 0 && hero.star_need_chip > 0) << id;
        EXPECT_TRUE(hero.base_upgrade_coin > 0 && hero.advance_coin > 0) << id;
    }
    for (int library : {1, 2}) {
        // The item ids in these pools are hero ids, and each prize must have a chance of being
        // drawn.
        const auto* pool = tables.getHeroRecruitArrayByGroup(1, library);
        ASSERT_TRUE(pool) << library;
        for (const auto& [id, prize] : *pool) EXPECT_TRUE(tables.getHero(prize->item_id) && prize->weight > 0) << id;
    }
}

TEST_F(ShippedTables, HaveALotteryForEachFamilyWithOddsThatArePercentages) {
    // Ties a family's ids, its qualities and its lottery pool together. The ASSERTs leave this
    // lambda alone, so the other families are still checked after one fails.
    const auto expectFamily = [&](const auto& family, int firstId, int lottery) {
        std::vector<int> ids;
        // The id carries quality and form: 100000 + 1000 * 3 + 2 is 103002. Seven qualities of
        // five forms make 35 ids, built in rising order to match those of the table.
        for (int quality : range(1, 7))
            for (int form : range(1, 5)) ids.push_back(firstId + 1000 * quality + form);
        ASSERT_EQ(idsOf(family), ids);
        // Reads the quality back out of the id: 103002 / 1000 is 103, and its last digit is 3.
        for (const auto& [id, row] : family) EXPECT_EQ(row.quality, id / 1000 % 10) << id;

        const auto* pool = tables.getLotteryArrayByGroup(lottery, 1);
        ASSERT_TRUE(pool);
        for (const auto& [id, prize] : *pool) {
            ASSERT_TRUE(family.contains(prize->item_id)) << id;
            // The quality is written both in the prize and in the family's row, and the two must
            // not drift apart.
            EXPECT_EQ(prize->quality, family.find(prize->item_id)->quality) << id;
        }
        // Weights are parts of 10000, so 250 stands for 2.5 percent. The sum is taken over the
        // whole pool for one level at a time; raising one prize's weight means lowering another's
        // at that same level.
        for (int level : range(1, 10)) {
            int sum = 0;
            for (const auto& [id, prize] : *pool) sum += *prize->weight_array.find(level);
            EXPECT_EQ(sum, 10000) << "lottery " << lottery << ", level " << level;
        }
    };
    expectFamily(tables.MstAncientWeaponDict, 100000, 1);
    expectFamily(tables.MstAnimalDict, 400000, 2);
    expectFamily(tables.MstArtifactDict, 500000, 3);
    EXPECT_EQ(idsOf(tables.MstLotteryLevelDict), range(1, 9));

    // The set drops repeats and sorts, so this asks that each effect from 1 to 5 has an artifact
    // and that no artifact has another.
    std::set<int> effects;
    for (const auto& [id, artifact] : tables.MstArtifactDict) effects.insert(artifact.type);
    EXPECT_THAT(effects, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ShippedTables, HaveTheItemsThatTheCodeNames) {
    for (const auto& ids : {range(1001, 1010), range(1301, 1303), range(1331, 1333), range(11001, 11004)})
        EXPECT_THAT(idsOf(tables.MstItemDict), IsSupersetOf(ids));

    // Unlike the ids above, this list is exact: a further item of this type fails until it is
    // added here.
    std::set<int> values;
    for (const auto& [id, item] : tables.MstItemDict)
        if (item.type == ItemType::value) values.insert(id);
    EXPECT_THAT(values, ElementsAre(6000, 6001, 6003));

    const std::pair<int, const char*> namesOnScreens[] = {{6000, "钻石"},       {6001, "金币"},      {1001, "召唤石"},
                                                          {1002, "圣灵草"},     {1005, "星云石"},    {1007, "神元石"},
                                                          {1009, "秘法碎片"},   {1010, "菩提之心"},  {1331, "气运石"},
                                                          {1332, "珍品气运石"}, {1333, "传说气运石"}};
    for (const auto& [id, name] : namesOnScreens) EXPECT_EQ(tables.getItemName(id), name);
}

TEST_F(ShippedTables, GiveNoTwoThingsOfAKindTheSameName) {
    expectUniqueNames(tables.MstItemDict);
    expectUniqueNames(tables.MstHeroDict);
    expectUniqueNames(tables.MstLevelNameDict);
    expectUniqueNames(tables.MstTalentDict);
    expectUniqueNames(tables.MstRoleTalentDict);
    expectUniqueNames(tables.MstRoleFormDict);
    expectUniqueNames(tables.MstTaskDict);
}

TEST_F(ShippedTables, HaveMapsThatFollowOnAndNeverGetEasier) {
    int levels = 0;
    // Carries the health of the last level seen from one map to the next. Starting at 1 asks the
    // first map for a monster with at least that much.
    BigInt health = 1;
    for (const auto& [id, map] : tables.MstMapDict) {
        // total_level counts the levels before the map, so it runs 0, 100, 200 and so on.
        EXPECT_EQ(map.total_level, levels) << id;
        EXPECT_EQ(map.level_range, 100) << id;
        // A map's first level has base + health_point and its last has base + health_point * 100.
        // With base 0 and 10 a level, a map ends at 1000, and the next must begin with 1000 or
        // more.
        EXPECT_GE(map.base_health_point + map.health_point, health) << id;
        EXPECT_GT(map.health_point, 0) << id;
        health = map.base_health_point + map.health_point * map.level_range;
        levels += map.level_range;
    }
    // With 100 levels a map, this needs at least 41 maps.
    EXPECT_GT(levels, 4000);
}

TEST_F(ShippedTables, HaveStepsWithoutGapsAsFarAsTheyAreAskedFor) {
    // Works out the last id from the number of rows and compares with an unbroken range: ids 1, 2,
    // 4 give a last of 3 and fail. The minimum is for the last id, not for the number of rows.
    const auto expectSteps = [](const char* name, const auto& table, int atLeast, int first = 1) {
        const int last = first + static_cast<int>(table.size()) - 1;
        EXPECT_TRUE(idsOf(table) == range(first, last)) << name;
        EXPECT_GE(last, atLeast) << name;
    };
    // Starts at 0, so a last id of 2999 means 3000 rows.
    expectSteps("realm levels", tables.MstLevelDict, 2999, 0);
    expectSteps("level names", tables.MstLevelNameDict, 100);
    expectSteps("maps", tables.MstMapDict, 41);
    expectSteps("kill records", tables.MstMonsterRecordDict, 1);
    expectSteps("chip steps", tables.MstChipUpgradeDict, 7);
    expectSteps("role forms", tables.MstRoleFormDict, 1);
    expectSteps("role properties", tables.MstRolePropertyDict, 1);
    expectSteps("role stars", tables.MstRoleStarDict, 80);
    expectSteps("sword levels", tables.MstSwordStarDict, 800);
    expectSteps("sword advances", tables.MstSwordAdvanceDict, 80);
    expectSteps("skill levels", tables.MstSkillUpgradeDict, 1);
    expectSteps("skill stars", tables.MstSkillStarDict, 1);
    expectSteps("tower floors", tables.MstTowerDict, 120);
    expectSteps("equipment stages", tables.MstEquipLevelDict, 10);
    expectSteps("upgrade bands", tables.MstEquipUpgradeDict, 1);
    expectSteps("challenges", tables.MstChallengeDict, 1);
    expectSteps("online rewards", tables.MstOnlineRewardDict, 1);
    expectSteps("advert milestones", tables.MstAccumulativeAdvertiseDict, 1);
    expectSteps("parameters", tables.MstParamDict, 1);
    // These two must have exactly this many rows; one more fails as well as one fewer.
    EXPECT_EQ(idsOf(tables.MstSignDict), range(1, 30));
    EXPECT_EQ(idsOf(tables.MstGoldFingerDict), range(1, 4));
    EXPECT_THAT(idsOf(tables.MstSkillDict), IsSupersetOf(range(11001, 11004)));
    for (int tab : {1, 2, 3}) EXPECT_FALSE(tables.getShopArrayByType(tab).empty()) << tab;

    for (const auto& [id, row] : tables.MstSwordAdvanceDict)
        EXPECT_TRUE(tables.getSwordStar(row.need_sword_level)) << id;
    // The realm levels start at 0, so a need of 1 reads row 0, and a need of 0 would find no row.
    for (const auto& [id, row] : tables.MstRoleStarDict) EXPECT_TRUE(tables.getLevel(row.need_level - 1)) << id;
    for (const auto& [id, row] : tables.MstRoleFormDict) EXPECT_TRUE(tables.getLevel(row.need_level - 1)) << id;
}

TEST_F(ShippedTables, FillFourTalentGridsThatCanBeStudiedFromTheTop) {
    // Four groups of 30 places, each ten by three.
    EXPECT_EQ(tables.MstTalentDict.size(), 120U);
    for (int group : range(1, 4)) {
        int pointsBefore = 0;
        // Place 7 asks for 7 / 3 + 1 = 3 and 7 % 3 + 1 = 2, so the places go through a grid row by
        // row from the top.
        for (int place : range(0, 29)) {
            const MstTalent* talent = tables.getTalentByGroup(group, place / 3 + 1, place % 3 + 1);
            ASSERT_TRUE(talent) << "group " << group << ", place " << place;
            // A talent may ask for no more points than all the places before it can take. The
            // first of each group must therefore need none, as the count starts again at 0.
            EXPECT_LE(talent->need_point, pointsBefore) << talent->id;
            pointsBefore += talent->level_limit;
        }
    }
    EXPECT_GE(tables.MstRoleTalentDict.size(), 24U);
    for (const auto& [id, row] : tables.MstRoleTalentDict)
        EXPECT_TRUE(row.weight1 > 0 && row.weight2 > 0 && row.weight3 > 0) << id;
}

TEST_F(ShippedTables, HaveOnlyTasksThatTheLobbyCanFinish) {
    EXPECT_FALSE(tables.getTaskArrayByTaskType(1).empty());
    for (const auto& [id, task] : tables.MstTaskDict) {
        // Compared with the three finish types by name, so a task with a new one fails until it is
        // added here.
        EXPECT_THAT((std::vector<int>{TaskType::coin, TaskType::diamond, TaskType::lottery}),
                    Contains(task.finish_type))
            << id;
        EXPECT_GT(task.param.longParam1, 0) << id;
    }
}

TEST_F(ShippedTables, CanGenerateEquipmentOfEveryTierAndQuality) {
    // The next line reads through this pointer, so a missing row has to end the test here.
    ASSERT_TRUE(tables.getEquipDrop(1001));
    EXPECT_EQ(tables.getEquipDrop(1001)->equip_type, range(1, 6));
    // One random pick for each slot shows that there is something to pick; it does not go through
    // every model.
    for (int slot : range(1, 6)) EXPECT_NE(tables.getRandomEquipModel(slot), 0);
    for (int quality : range(1, 5)) EXPECT_NE(tables.getRandomEquipFirstName(quality), 0);

    // Tiers go one beyond the equipment stages: ten rows mean eleven tiers.
    for (int tier : range(1, static_cast<int>(tables.MstEquipLevelDict.size()) + 1))
        for (int quality : range(1, 5)) {
            const MstEquipBase* base = tables.getEquipBase(tier, quality);
            ASSERT_TRUE(base) << "tier " << tier << ", quality " << quality;
            // Words 1001 to 1003 are checked for every base, together with both of its own lists.
            // Each word needs its own row and also a property for this very tier.
            std::vector<int> words = range(1001, 1003);
            for (const auto& choices : {base->word_type_array, base->advance_word_array})
                for (const IdValuePair& choice : choices) words.push_back(choice.id);
            for (int word : words)
                EXPECT_TRUE(tables.getEquipWord(word) && tables.getEquipProperty(word, tier))
                    << word << ", tier " << tier;
        }

    // Level and cost run on across the bands. The n-th level of a band costs base_cost + add_cost
    // * n: with 10 and 2, levels 1 to 3 cost 12 + 14 + 16 = 42, so the next band must have
    // min_level 4 and base_total_cost 42.
    int level = 0;
    int spent = 0;
    for (const auto& [id, band] : tables.MstEquipUpgradeDict) {
        EXPECT_EQ(band.min_level, level + 1) << id;
        EXPECT_EQ(band.base_total_cost, spent) << id;
        while (level < band.max_level) spent += band.base_cost + band.add_cost * (++level - band.min_level + 1);
    }
}

TEST_F(ShippedTables, ConfigureEveryView) {
    // Spelled as the rows spell them, so a layer renamed there has to be renamed here too.
    const std::vector<std::string> layers = {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer",
                                             "InfoLayer",  "TipLayer",       "TopLayer"};
    std::set<std::string> configured;
    // The key alone gives the other two names: "UINotice" needs the view "UINoticeView" and the
    // prefab "Prefabs/UI/UINotice".
    for (const auto& [key, row] : tables.uiConfigDict) {
        EXPECT_THAT(layers, Contains(row.layer)) << key;
        EXPECT_EQ(row.view, key + "View");
        EXPECT_EQ(row.prefab_path, "Prefabs/UI/" + key);
        configured.insert(row.view);
    }
    // Also the classes that no code opens, and the notice view, which the game adds by itself.
    for (const auto& [name, attach] : viewClasses()) EXPECT_TRUE(configured.contains(name)) << name;
    EXPECT_TRUE(configured.contains("UINoticeView"));
}

}  // namespace
}  // namespace wren
