/*
 * Checks the kill record screen on two table rows of its own: a hero's row follows new kills while
 * the screen is open, whereas the total stays as it was on opening.
 */
#include "end_to_end/played_game.h"

namespace wren {
namespace {

using MonsterRecordScreen = PlayedGame;

TEST_F(MonsterRecordScreen, RowsFollowTheKillsWhileTheTotalKeepsItsOpeningValue) {
    useRows("MstMonsterRecord", {R"({"id":1,"need_count":20000,"wear_rate":500,"normal_rate":100},
                                    {"id":2,"need_count":50,"wear_rate":1200,"normal_rate":250})"});
    showTitle();
    // Heroes that the player does not own count too.
    player().monster_record_array[60020] = PlyMonsterRecord::Create(60020, 1, 0);
    // These two start at levels 1 and 2, so the opening total is 1.00% + 2.50% = 3.50%.
    player().monster_record_array[60021] = PlyMonsterRecord::Create(60021, 2, 0);
    game->open("UIMonsterRecord");

    const std::string row = cellOf("UIMonsterRecord/ContentRoot/MonsterRecordList", 0) + "/";
    const auto shown = [&] {
        return std::vector{textOf(row + "Level"), textOf(row + "Progress"), textOf(row + "WearRate"),
                           textOf(row + "NormalRate")};
    };
    EXPECT_THAT(shown(),
                testing::ElementsAre("0级", "0/20.00K", "英雄效果：攻击提高 0.00%", "全体效果：攻击提高 0.00%"));

    player().addMonsterRecord(PlyPlayer::FirstHeroId, 20000);
    player().addMonsterRecord(PlyPlayer::FirstHeroId, 57);
    game->wait(1.1);
    // Of 20057 kills, 20000 pay for level 1 and 50 for level 2, which leaves 7. No third row
    // exists, so the need reads 0. The total would be 6.00% if it followed.
    EXPECT_THAT(shown(), testing::ElementsAre("2级", "7/0", "英雄效果：攻击提高 12.00%", "全体效果：攻击提高 2.50%"));
    EXPECT_EQ(textOf("UIMonsterRecord/ContentRoot/TotalRate"), "累积拥有效果：全体攻击提高 3.50%");
}

}  // namespace
}  // namespace wren
