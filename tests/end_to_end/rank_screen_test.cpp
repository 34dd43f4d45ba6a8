/*
 * Opens the ranking screen over a played game, lets its reply arrive, and checks the widget tree
 * that it draws. The tests read three things: the header texts, the cells of the three lists, and
 * which list panel lies on the canvas. Two of them script the rankget reply first, as a request
 * takes the answer that stands when it arrives.
 */
#include <fmt/core.h>

#include "config/master_manager.h"
#include "driver/widget_tree.h"
#include "end_to_end/scripted_game.h"

namespace wren {
namespace {

using testing::ElementsAre;

const std::string Root = "UIRank/ContentRoot/";

struct RankScreen : ScriptedGame {
    void openRanking() {
        game->open("UIRank");
        game->wait(0.1);
    }
    // One text of every cell of a list.
    static std::vector<std::string> column(const std::string& list, const std::string& name) {
        // The list name recurs at each step of the path, so "Level" gives
        // LevelRankPanel/LevelRankList/LevelRankListView/LevelRankListContent.
        const std::string grid =
            Root + fmt::format("{0}RankPanel/{0}RankList/{0}RankListView/{0}RankListContent", list);
        std::vector<std::string> texts;
        // The row count comes from the tree itself, so comparing a column also proves that there
        // are no surplus rows.
        for (size_t i = 0; i < widgetAt(grid).children().size(); ++i)
            texts.push_back(textOf(fmt::format("{}/#{}/{}", grid, i, name)));
        return texts;
    }
};

// The parameters are named for what the lists show, and the keys differ: point goes out as
// average_damage, exp as max_damage, map as total_equip and mapLevel as artifact_count. Numbers
// travel as text, which lets a test send "x".
Json entry(const char* uid, const char* point, const char* level, const char* exp, const char* map,
           const char* mapLevel) {
    return Json::object({{"uid", uid},
                         {"average_damage", point},
                         {"level", level},
                         {"max_damage", exp},
                         {"total_equip", map},
                         {"artifact_count", mapLevel},
                         {"kill_monster", "0"},
                         {"online_time", "0"},
                         {"offline_time", "0"}});
}

TEST_F(RankScreen, ListsThePlayerOnceTheGameHasReported) {
    enterLobby();
    openRanking();
    EXPECT_EQ(textOf(Root + "MyRank"), "我的排名：未上榜");
    game->close("UIRank");
    game->wait(31);
    openRanking();
    EXPECT_EQ(textOf(Root + "MyRank"), "我的排名：1");
    EXPECT_EQ(textOf(Root + "GroupCount"), "大区人数：1人");
    EXPECT_THAT(column("Level", "Id"), ElementsAre("10001"));
}

// BattlePoint puts 5000000000, too large for 32 bits, first and -5 last. In Level three entries
// share level 7, and the one with max_damage 9 follows the two with 1; the level "x" comes last.
// MapLevel puts Lv4 of map 1 before Lv3, and map -1 last.
TEST_F(RankScreen, OrdersEachListByItsOwnKeys) {
    Json reply = Json::parse(GoodReplies.at("rankget"));
    reply.set("self_uid", "2");
    reply.set("data_array",
              Json::Array{entry("4", "-5", "7", "9", "1", "3"), entry("3", "5000000000", "x", "0", "1", "4"),
                          entry("2", "8", "7", "1", "1", "3"), entry("1", "8", "7", "1", "-1", "9")});
    answer("rankget", reply.dump());
    start();
    openRanking();
    EXPECT_THAT(column("BattlePoint", "Id"), ElementsAre("3", "1", "2", "4"));
    EXPECT_THAT(column("Level", "Id"), ElementsAre("2", "1", "4", "3"));
    EXPECT_THAT(column("MapLevel", "Id"), ElementsAre("3", "2", "4", "1"));
    EXPECT_THAT(column("Level", "Rank"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(column("Level", "Level").back(), testing::EndsWith("(0)"));
    EXPECT_EQ(column("MapLevel", "MapLevel").front(), master().getMap(1)->map_name + " Lv4");
    EXPECT_EQ(column("MapLevel", "MapLevel").back(), "未知地图");

    // The player is uid 2, who stands first in Level, second in MapLevel and third in BattlePoint
    // in the orders above.
    for (const auto& [list, place] : {std::pair{"Level", 1}, {"MapLevel", 2}, {"BattlePoint", 3}}) {
        game->click(Root + fmt::format("Open{}RankBtn", list));
        EXPECT_EQ(textOf(Root + "MyRank"), fmt::format("我的排名：{}", place));
        // A panel that is not chosen lies beyond the right edge of the canvas. The name is a
        // std::string so that == compares the text and not two pointers.
        for (const std::string other : {"Level", "MapLevel", "BattlePoint"})
            EXPECT_EQ(widgetAt(Root + other + "RankPanel").worldRect().min.x < CanvasSize.x, other == list);
    }
}

TEST_F(RankScreen, ShowsZerosAfterAFailureAndClosesWithTheRanking) {
    start();
    answerRaw("rankget", "");
    openRanking();
    EXPECT_EQ(textOf(Root + "SeverIndex"), "所属大区：0区");
    EXPECT_EQ(textOf(Root + "MyRank"), "我的排名：未上榜");

    answer("rankget", R"({"code":1})");
    // Neither round waits, so the first reopened screen closes before its reply can be handled.
    // Only the second one is left to show the toast and close itself, hence one toast and not two.
    for (int i = 0; i < 2; ++i) {
        game->close("UIRank");
        game->open("UIRank");
    }
    game->wait(0.1);
    EXPECT_THAT(game->takeToasts(), ElementsAre("排行榜暂时关闭")) << "the closed screen's reply is dropped";
    EXPECT_THAT(views(), testing::Not(testing::Contains("UIRank")));
}

}  // namespace
}  // namespace wren
