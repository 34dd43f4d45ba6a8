/*
 * Checks how the configuration tables are loaded and looked up. A test writes a few rows for the
 * tables it needs, loads them, and asks the shared MasterManager for rows, groups or random picks.
 * Init can be run again after a table was replaced, which is how stale rows and bad tables are
 * tested. Lookups answer a miss with null, an empty list or a fallback, whereas a bad table stops
 * the load with an exception that names the place.
 */
#include "small_tables.h"

namespace wren {
namespace {

using namespace testing;

struct Master : SmallTables {
    // Loads the tables again and gives the message of the failure, or "none", so that a table
    // which loads by mistake shows up as a plain difference in text.
    static std::string loadError() {
        try {
            MasterManager::Instance().Init();
            return "none";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_F(Master, WalksRowsInFileOrderAndForgetsThemAtTheNextLoad) {
    // The last arguments of load name the columns that these rows leave out. A column the table
    // does not know, even with null in it, does no harm.
    load("MstChipUpgradeConfig", R"([{"id": 9}, {"id": 2}, {"id": 5, "unknown": null}])", "need_chip_count");
    EXPECT_THAT(master().MstChipUpgradeDict, ElementsAre(Key(9), Key(2), Key(5)));

    // A table may also be an object: its values are the rows, and the key "only" plays no part.
    replaceTable(*this, "MstChipUpgradeConfig", R"({"only": {"need_chip_count": 4, "id": 2}})");
    MasterManager::Instance().Init();
    EXPECT_EQ(master().getChipUpgrade(2)->need_chip_count, 4);
    EXPECT_EQ(master().getChipUpgrade(9), nullptr);
}

TEST_F(Master, SaysWhereATableIsBadAndWhy) {
    // Bytes, like rows, are counted from 1, so the end of the two characters "[{" is byte 3. An id
    // of 2.0 is refused although it is a whole number, and so is an id used twice.
    const std::pair<const char*, const char*> cases[] = {
        {"[{", "not JSON at byte 3"},
        {"7", "expected an array, found the integer 7"},
        {"[[]]", "row 1: expected an object, found an array"},
        {R"([{"id": 1}])", R"(row 1: column "name": expected a value, found none)"},
        {R"([{"id": 1, "name": "甲"}, {"id": 2.0, "name": "乙"}])",
         R"(row 2: column "id": expected a 32-bit integer, found the floating-point number 2.0)"},
        {R"([{"id": 8, "name": "甲"}, {"id": 8, "name": "乙"}])",
         R"(row 2: column "id": expected a value that no earlier row has, found the integer 8)"},
    };
    for (const auto& [text, complaint] : cases) {
        replaceTable(*this, "MstLevelNameConfig", text);
        EXPECT_EQ(loadError(), std::string("Config/MstLevelNameConfig: ") + complaint);
    }
}

// Works without the fixture, since that brings tables along. The engine here looks in an empty
// folder, and the complaint names GameUIConfig because that table is loaded first.
TEST(MasterWithoutAssets, NamesTheFirstMissingTable) {
    LogCapture log;
    TempFolder empty;
    Machine machine(empty.path(), {std::make_shared<ManualClock>(0), makeSeededRandom(1),
                                   std::make_shared<MemoryCredentials>(), nullptr});
    Engine bare(machine, {empty.path()});
    EXPECT_THAT([] { MasterManager::Instance().Init(); },
                ThrowsMessage<std::runtime_error>("Config/GameUIConfig: expected a JSON file, found none"));
}

TEST_F(Master, ABadRowKeepsWhatCameBeforeItAndNothingAfter) {
    load("GameUIConfig", R"([{"name": "UILobby"}])", "", "layer view prefab_path");
    load("MstLevelNameConfig", R"([{"id": 1}])", "", "name");
    // The second row repeats id 1, so the load stops in the middle of the task table.
    EXPECT_THROW(loadTasks(R"([{"id": 1, "finish_type": 4, "reward": [], "param": {"param1": 1}},
                               {"id": 1, "finish_type": 2, "reward": [], "param": {"param1": 1}}])"),
                 std::runtime_error);

    EXPECT_NE(master().GetUIConfig("UILobby"), nullptr);
    EXPECT_THAT(master().getTaskArrayByFinishType(4), Pointee(ElementsAre(Pair(1, master().getTask(1)))));
    // The refused row has not reached the index by finish type either.
    EXPECT_EQ(master().getTaskArrayByFinishType(2), nullptr);
    // Its table holds a good row 1, so null shows that the load ended before that table and left
    // no row from earlier.
    EXPECT_EQ(master().getLevelName(1), nullptr);
}

// Views are looked up by name rather than by id, so here the name has to be unique. The complaint
// gives both the row and the name.
TEST_F(Master, RefusesTwoViewsOfOneName) {
    EXPECT_THAT([&] { load("GameUIConfig", R"([{"name": "UIA"}, {"name": "UIA"}])", "", "layer view prefab_path"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(R"(row 2: column "name")"), HasSubstr("UIA"))));
}

TEST_F(Master, DescribesAnItemOrGivesItsFallbacks) {
    loadItems(R"([{"id": 7, "name": "灵石", "quality": 2, "bag_type": 3, "path": "Images/stone"}])");
    const auto describe = [](int id) {
        return std::tuple(master().getItemName(id), master().getItemNameWithColor(id), master().getItemPath(id),
                          master().getItemQuality(id), master().getItemBagType(id));
    };
    // Quality 2 decides the color in the tag.
    EXPECT_THAT(describe(7), FieldsAre("灵石", "<color=#2BFF00FF>灵石</color>", "Images/stone", 2, 3));
    // An unknown id gives empty texts, and 1 for both the quality and the bag type, so callers
    // need no check for null.
    EXPECT_THAT(describe(8), FieldsAre("", "", "", 1, 1));
    EXPECT_EQ(master().getHeroName(7), "");
}

TEST_F(Master, PoolsHoldTheTablesOwnRowsInFileOrder) {
    load("MstHeroRecruitConfig", R"([{"id": 5, "group": 1, "lib_type": 2}, {"id": 4, "group": 2, "lib_type": 1},
                                     {"id": 3, "group": 1, "lib_type": 2}])",
         "item_type item_id item_count weight");
    // The pointers themselves are compared, so the pool must refer to the rows of the table and
    // not to copies. 5 comes before 3, as in the file.
    EXPECT_THAT(master().getHeroRecruitArrayByGroup(1, 2),
                Pointee(ElementsAre(Pair(5, master().getHeroRecruit(5)), Pair(3, master().getHeroRecruit(3)))));
    // Group 1 exists and so does lib_type 1, but not in one row: both have to match.
    EXPECT_EQ(master().getHeroRecruitArrayByGroup(1, 1), nullptr);
    EXPECT_EQ(master().getHeroRecruitArrayByGroup(3, 1), nullptr);
}

// In each table two rows share the key of an index but have different ids. The index keeps the
// later one, and the earlier talent can still be found by its id.
TEST_F(Master, TheLaterOfTwoRowsTakesTheirPlaceInAnIndex) {
    load("MstTalentConfig", R"([
             {"id": 1, "group": 1, "floor": 2, "pos": 3, "property": {"param1": 1, "param2": 1, "param3": 1}},
             {"id": 2, "group": 1, "floor": 2, "pos": 3, "property": {"param1": 1, "param2": 1, "param3": 1}}])",
         "need_point level_limit type", "name desc");
    load("MstEquipPropertyConfig", R"([{"id": 1, "word_id": 9, "level": 4}, {"id": 2, "word_id": 9, "level": 4}])",
         "property_value1 property_value2 group_rate_value1 group_rate_value2");
    load("MstEquipBaseConfig", R"([
             {"id": 1, "level": 6, "quality": 5, "word_count_array": [], "word_type_array": [], "advance_word_array": []},
             {"id": 2, "level": 6, "quality": 5, "word_count_array": [], "word_type_array": [], "advance_word_array": []}
         ])",
         "sell_coin");

    EXPECT_NE(master().getTalent(1), nullptr);
    EXPECT_THAT(master().getTalentByGroup(1, 2, 3), Pointee(Field(&MstTalent::id, 2)));
    EXPECT_THAT(master().getEquipProperty(9, 4), Pointee(Field(&MstEquipProperty::id, 2)));
    EXPECT_THAT(master().getEquipBase(6, 5), Pointee(Field(&MstEquipBase::id, 2)));
    EXPECT_EQ(master().getTalentByGroup(1, 2, 4), nullptr);
    EXPECT_EQ(master().getTalentByGroup(1, 3, 3), nullptr);
    // The level and quality of the rows exchanged, which would find a row if the two were mixed
    // up.
    EXPECT_EQ(master().getEquipBase(5, 6), nullptr);
}

TEST_F(Master, ListsTasksByTheirList) {
    loadTasks(R"([{"id": 3, "task_type": 1, "reward": [], "param": {"param1": 1}},
                  {"id": 2, "task_type": 2, "finish_type": 1, "reward": [], "param": {"param1": 1}},
                  {"id": 1, "task_type": 1, "reward": [], "param": {"param1": 1}}])");
    EXPECT_THAT(master().getTaskArrayByTaskType(1), ElementsAre(master().getTask(3), master().getTask(1)));
    // A type without tasks gives an empty list here, whereas the lookup by finish type gives null.
    EXPECT_THAT(master().getTaskArrayByTaskType(3), IsEmpty());
}

// The bands overlap from 5 to 10, and there the row that comes first in the file wins, not the one
// with the lower id. Both ends belong to a band, so 10 still gives row 2 and 20 gives row 1.
// Levels 0 and 21 lie outside, and id 0 stands for the null expected there.
TEST_F(Master, TheFirstBandThatHoldsALevelWins) {
    load("MstEquipUpgradeConfig",
         R"([{"id": 2, "min_level": 1, "max_level": 10}, {"id": 1, "min_level": 5, "max_level": 20}])",
         "level_range cost_item_id base_cost add_cost base_total_cost");
    for (const auto& [level, id] : {std::pair{0, 0}, {1, 2}, {7, 2}, {10, 2}, {11, 1}, {20, 1}, {21, 0}})
        EXPECT_EQ(master().getEquipUpgrade(level), master().getEquipUpgradeById(id)) << level;
}

TEST_F(Master, DrawsAmongMatchingRowsAndReportsWhenThereIsNone) {
    load("MstEquipFirstNameConfig", R"([{"id": 7, "quality": 1}, {"id": 8, "quality": 2}, {"id": 9, "quality": 1}])",
         "", "first_name");
    load("MstEquipModelConfig", R"([{"id": 5, "equip_type": 3}, {"id": 6, "equip_type": 4}])", "",
         "equip_name equip_path");
    // The roll counts from 1 among the matching rows, 7 and 9: a 2 gives 9 and a 1 gives 7.
    random->rolls = {2, 1};
    EXPECT_EQ(master().getRandomEquipFirstName(1), 9);
    EXPECT_EQ(master().getRandomEquipFirstName(1), 7);
    EXPECT_EQ(master().getRandomEquipModel(4), 6);

    // Without a matching row the result is 0 and an error is logged that names what was asked for.
    // Nothing is thrown, so the caller has to expect 0.
    EXPECT_EQ(master().getRandomEquipFirstName(3), 0);
    EXPECT_EQ(master().getRandomEquipModel(1), 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("quality 3"), HasSubstr("type 1")));
}

// Covers the types 0 to 6 in order. The ids are fixed in the code, so no table has to be loaded.
TEST_F(Master, EverySlotHasABaseAffix) {
    std::vector<int> affixes;
    for (int type = 0; type <= 6; ++type) affixes.push_back(MasterManager::getBaseWordIdByType(type));
    EXPECT_THAT(affixes, ElementsAre(1001, 1001, 1003, 1002, 1002, 1003, 1001));
}

TEST_F(Master, EachQualityHasAShippedPictureAndOthersTakeTheFirst) {
    // The functions that give the path, each with its highest quality.
    const std::pair<std::string (*)(int), int> families[] = {
        {MasterManager::getRecruitBg, 5},           {MasterManager::getRecruitQuality, 5},
        {MasterManager::getRecruitQualityLight, 5}, {MasterManager::getItemQualityPath, 7},
        {MasterManager::getArtifactQualityPath, 6}, {MasterManager::getTalentQualityPath, 6}};
    for (const auto& [pathOf, highest] : families) {
        // A set of pointers, so it reaches the full size only if no two qualities share a picture,
        // and a picture that is missing would show up as null.
        std::set<const Sprite*> pictures;
        for (int quality = 1; quality <= highest; ++quality) pictures.insert(engine().assets().sprite(pathOf(quality)));
        EXPECT_THAT(pictures, AllOf(SizeIs(highest), Each(NotNull()))) << pathOf(1);
        // Just below and just above the range, the path is that of quality 1.
        EXPECT_EQ(pathOf(0), pathOf(1));
        EXPECT_EQ(pathOf(highest + 1), pathOf(1));
    }
}

}  // namespace
}  // namespace wren
