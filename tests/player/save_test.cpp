/*
 * Checks the path of a save from the player through a JSON record, encryption and a file, and back
 * again. The tests write files directly or let DataManager save, then call Init as a start of the
 * game would. Some compare whole players, others fix the exact text so that existing saves stay
 * readable. Damaged content, a store that cannot be read and cloud saves are treated separately,
 * since each must leave the player in a defined state.
 */
#include <filesystem>

#include "core/game_const.h"
#include "platform/ciphers.h"
#include "platform/strings.h"
#include "player/save/crypto.h"
#include "player_fixture.h"

namespace wren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Save : testing::Test, TestUi {
    std::string path = machine.saves().pathOf(GameConst::SavePath);
    DataManager& data = DataManager::Instance();

    // Builds what save() writes: a UTF-8 byte order mark, then the cipher text as a quoted JSON
    // string. Passing another key gives a file that the game cannot decrypt.
    static std::string fileOf(std::string_view json, std::string_view key = GameConst::Instance().GameUrlKey1) {
        return "\xEF\xBB\xBF\"" + Crypto::aesEncode(json, key) + "\"";
    }
    void startFrom(const std::string& file) {
        dataFolder.write(GameConst::SavePath, file);
        data.Init();
    }
};

TEST_F(Save, APlayerWithEveryListFilledComesBackUnchanged) {
    startNewPlayer(*this) = makeMaxedPlayer();
    player().useActiveCode("礼包\"1\"");
    // This value needs more than 32 bits and a sign, so a narrowing on the way would show.
    player().equip_array.begin()->second.base_word_value = -(std::int64_t{1} << 40);
    // Every integer gets a value of its own, so that a key tied to the wrong field shows.
    Json::Object record = player().saveToData().asObject();
    int distinct = 1000;
    for (auto& [key, value] : record) {
        if (value.is(Json::Kind::Int)) value = ++distinct;
        // An empty list would come back unchanged even if its key were never read.
        EXPECT_NE(value, Json(Json::Array())) << key;
    }
    PlayerState expected = player();
    player().loadFromData(record);
    EXPECT_EQ(player().hero_array, expected.hero_array);
    EXPECT_EQ(player().equip_array, expected.equip_array);
    expected = player();
    // The fraction of the 50.7 seconds is dropped.
    expected.last_save_time = TestStartTime + 50;
    const BigInt battlePoint = player().battle_point;

    data.addSystemDeltaTime(50.7F);
    ASSERT_TRUE(data.save());
    // Saving stamps the time into the written record and leaves the player in memory as it was;
    // only the load below brings it in.
    EXPECT_NE(player().last_save_time, expected.last_save_time);
    data.Init();

    EXPECT_TRUE(player() == expected);
    // The battle points are not taken from the record, where they stand as null, but must be
    // worked out again after loading.
    EXPECT_EQ(player().battle_point, battlePoint);
    Json written = record;
    written.set("last_save_time", expected.last_save_time);
    EXPECT_EQ(player().saveToData(), written);
}

TEST_F(Save, EveryFieldOfAPlayedPlayerIsKept) {
    PlyPlayer played = makeMaxedPlayer();
    // These get values other than 0, so a field missing from the record would differ after
    // loading.
    played.exp = 11;
    played.hook_coin = 12;
    played.advertise_info = {1, 2, 3, 4, 5};
    played.role_talent_array[1].new_talent_id = 9;
    played.monster_record_array.begin()->second.count = 13;
    PlyPlayer loaded;
    loaded.loadFromData(Json::parse(played.saveToData().dump()));
    EXPECT_TRUE(loaded == played);
}

TEST_F(Save, TheRecordHasItsKeysInOrderAndItsPackedForms) {
    PlyPlayer& me = startNewPlayer(*this);
    me.addItem(1003, 25);
    me.addEquip({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11, 12, 13, 14, 15, 16, 17, 18, {{7, -3}, {8, 4}}});
    me.task_array[3] = PlyTask::Create(3, 1, 900, 0);
    const DBPlayer record = me.saveToData();

    ASSERT_EQ(record.asObject().size(), 94);
    // Places count from 1, hence the - 1 at the lookup. Together with the total of 94 they pin
    // down the key order without listing it whole.
    const std::pair<int, const char*> places[] = {
        {1, "record_id"},       {10, "battle_point"},          {50, "hook_time"},
        {55, "now_health"},     {56, "role_property_level_1"}, {69, "daily_diamond_hero_count"},
        {70, "advertise_info"}, {88, "hook_item_array"},       {94, "hero_array"}};
    for (const auto& [place, key] : places) EXPECT_EQ(record.asObject()[place - 1].first, key);
    // Large amounts are strings so that no digits are lost, and items and equipment are packed
    // into numbers joined by underscores. The pairs of an equipment follow in "a" as 7, -3, 8, 4.
    for (const char* piece :
         {R"({"record_id":1,"coin":"0","diamond":"0","exp":"0","level":0,)", R"("battle_point":null,)",
          R"("lottery_level_3":1,"lottery_level_count_1":0,)", R"("item_array":[{"s":"1003_25"}])",
          R"([{"s":"1_2_3_4_5_6_7_8_9_10_-11_12_13_14_15_16_17_18","a":"7_-3_8_4"}])",
          R"([{"id":3,"type":1,"progress":"900","state":0}])",
          R"([{"id":60001,"level":1,"wear_equip_id":0,"advance_level":0,"reborn_level":0,"star":0}]})"})
        EXPECT_THAT(record.dump(), HasSubstr(piece));
}

TEST_F(Save, TheFileIsAMarkedJsonStringOfZeroPaddedCipherText) {
    // Taken before the save, so the texts agree only because the test clock stands still and the
    // time stamp is the same.
    const DBPlayer record = startNewPlayer(*this).saveToData();
    data.save();
    std::string plain = record.dump();
    while (plain.size() % 16 != 0) plain += '\0';
    const GameConst& settings = GameConst::Instance();
    EXPECT_EQ(readFile(path),
              "\xEF\xBB\xBF\"" + base64Encode(aesEncrypt(plain, settings.GameUrlKey1, settings.SaveCipherIv)) + "\"");
    // Lengths are filled up to a multiple of 16, and one that is already a multiple gets no extra
    // block: 32 stays 32, while 33 becomes 48.
    for (const auto& [plain, cipher] : {std::pair{0, 0}, {1, 16}, {32, 32}, {33, 48}})
        EXPECT_EQ(base64Decode(Crypto::aesEncode(std::string(plain, 'x'), settings.GameUrlKey1))->size(), cipher);
}

// The cipher text holds escaped slashes, so the JSON string must be read before base64 is decoded.
// Key and vector are replaced before the file is loaded, since Init decrypts with the current
// settings.
TEST_F(Save, ReadsAFileMadeWithTheOpensslTool) {
    GameConst::Instance().GameUrlKey1 = "00112233445566778899aabbccddeeff";
    GameConst::Instance().SaveCipherIv = "0123456789ABCDEF";
    startFrom(
        "\xEF\xBB\xBF"
        R"("cCx5c5tMOq0Lf1TYj4A5Xt4yPNW\/\/DYRk7Nj1ujsKtV+rIbmG0WJxumUol\/+M7CRwfAIF5KE\/KotvK75dNke0Q==")");
    EXPECT_EQ(player().coin, BigInt::powerOfTen(30));
    EXPECT_EQ(player().level, 42);
}

TEST_F(Save, AbsentKeysAndShortPackedFormsHaveTheirDefaults) {
    const PlyPlayer created = PlyPlayer::Create();
    startFrom(
        fileOf(R"({"unknown": true, "now_health": "", "coin": null, "item_array": [{"s": "42"}], "wear_equip_array":
        [{"s": "9_2_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0", "a": "7_-3_9"}, {"s": "8_3_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0", "a": "7"}]})"));
    EXPECT_EQ(player().now_health, created.now_health);
    EXPECT_EQ(player().hero_array, created.hero_array);
    // An absent number becomes 0, not the 1 that a new player starts with, whereas absent heroes
    // and an empty health fall back to those of a new player.
    EXPECT_EQ(player().choose_map_id, 0);
    EXPECT_EQ(player().lottery_level_array[1], 0);
    EXPECT_EQ(player().item_array[42], PlyItem::Create(42, 0));
    // Worn equipment is keyed by its second number. A number without a partner at the end of "a",
    // here the 9 and the lone 7, is dropped.
    EXPECT_THAT(player().wear_equip_array[2].advance_property_array, ElementsAre(IdValuePairLong{7, -3}));
    EXPECT_EQ(player().wear_equip_array[3], (PlyEquip{8, 3}));

    startFrom(fileOf(R"({"hero_array": [{"id": 5, "advance_level": 450}]})"));
    // A loaded level above 400 is cut to 400.
    EXPECT_EQ(player().hero_array, (OrderedMap<int, PlyHero>{{5, {.id = 5, .advance_level = 400}}}));
    // A list that is present but empty stays empty, unlike an absent one.
    startFrom(fileOf(R"({"hero_array": []})"));
    EXPECT_TRUE(player().hero_array.empty());
    EXPECT_EQ(player().battle_point, 0);

    startFrom(fileOf("null"));
    EXPECT_THAT(log.takeErrors(), ElementsAre("load data error player is null"));
    EXPECT_TRUE(player() == created);
}

// Covers failures at successive stages: the outer string, base64, block length, the key, the JSON
// and finally single members of a wrong type, range or form.
TEST_F(Save, ADamagedSaveIsKeptAsideAndNothingOfItIsLoaded) {
    Texts files{"",   "\"\"",      "\"@@@@\"",   "\"AAAA\"",
                "12", fileOf("{"), fileOf("[]"), fileOf("{}", std::string(32, 'k'))};
    for (const char* member : {R"("level": "3")", R"("level": 3.0)", R"("level": null)", R"("level": 3000000000)",
                               R"("exp": 5)", R"("exp": "1e3")", R"("advertise_info": [])", R"("hero_array": {})",
                               R"("hero_array": [null])", R"("item_array": [{"s": ""}])",
                               R"("item_array": [{"s": "1_x"}])", R"("equip_array": [{"s": "1_2", "a": ""}])",
                               R"("task_array": [{"progress": ""}])", R"("active_code_array": [1])"})
        files.push_back(fileOf(fmt::format(R"({{"coin": "77", {}}})", member)));

    for (const std::string& file : files) {
        SCOPED_TRACE(&file - files.data());
        startFrom(file);
        EXPECT_TRUE(player() == PlyPlayer::Create());
        const Texts errors = log.takeErrors();
        ASSERT_THAT(errors, ElementsAre(HasSubstr(path)));
        // The new name is read from the error message, and the bytes under it must be those of the
        // original file.
        EXPECT_EQ(readFile(std::string(words(errors[0].substr(errors[0].find(path))).front())), file);
        EXPECT_FALSE(isFile(path));
    }
    const auto isSetAside = [this](const auto& entry) { return entry.path().string().starts_with(path); };
    // Counted after the loop, so a name used twice would show as a missing file.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(dataFolder.path()), isSetAside), files.size());
}

TEST_F(Save, AStoreThatFailsStopsTheLoadButOnlyPostponesAWrite) {
    // A directory in place of the file makes reading and writing fail. Init must throw here
    // instead of starting a new player, since the save may still be intact.
    std::filesystem::create_directory(path);
    EXPECT_THAT([this] { data.Init(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(path)));

    EXPECT_FALSE(data.save());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(path)));
    std::filesystem::remove(path);
    EXPECT_TRUE(data.save());
}

TEST_F(Save, ANewSaveAndACloudLoadReplaceThePlayerAndResetTheMonster) {
    RecordedLinks links;
    data.battle = &links;
    const PlyPlayer rich = startNewPlayer(*this) = makeRichPlayer();
    const std::string content = data.getSaveContent();

    data.createNewSave();
    EXPECT_EQ(player().hero_array.size(), 1);
    // A failed cloud load changes nothing: the player stays the new one, and the monster is not
    // reset, so the two resets below belong to createNewSave and the successful load.
    EXPECT_FALSE(data.loadFromCloud(content.substr(64)));
    EXPECT_EQ(log.takeErrors().size(), 1);
    EXPECT_EQ(player().coin, 0);

    EXPECT_TRUE(data.loadFromCloud(content));
    EXPECT_TRUE(player() == rich);
    EXPECT_EQ(player().battle_point, rich.battle_point);
    EXPECT_THAT(links.calls, ElementsAre("reset", "reset"));
}

}  // namespace
}  // namespace wren
