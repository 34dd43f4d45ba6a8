/*
 * Draws from and browses the lottery pools on small tables of its own, so that prizes, levels and
 * odds can be worked out by hand. The fixture writes the tables and only then starts the game, as
 * they count from the next launch. It stays on the title screen, where no battle changes the
 * player's money. Pool 1 has a common and a rare prize whose odds shift with the level, pool 2 has
 * a single prize, and pool 3 is empty.
 */
#include "config/master_manager.h"
#include "end_to_end/played_game.h"
#include "player/formulas.h"

namespace wren {
namespace {

using namespace testing;

const std::string Root = "UILottery/ContentRoot/";
// Prizes lie in a panel over the pools, so they must be confirmed before a pool can be clicked
// again.
const std::string Result = Root + "RewardPanel/RewardPanelContent/";
const std::string Prizes = Result + "RewardList";
const std::string Odds = Root + "GroupDetialPanel/GroupDetialPanelContent/";
// The one prize of pool 2.
constexpr int Chip = 403001;

// Levels end at 3. A row weighs its base at level 1, and its step more at every level above.
struct LotteryScreen : PlayedGame {
    LotteryScreen() {
        // Builds one table row as JSON; the doubled brace in the format prints a single one,
        // closed in the return. Rows 1 and 2 always add up to 10000: 9950 and 50 at level 1, 9850
        // and 150 at level 2, 9750 and 250 at level 3. Quality 7 therefore stands at 0.50%, 1.50%
        // and 2.50%.
        const auto row = [](int id, int group, int item, int quality, int base, int step) {
            std::string text = fmt::format(
                R"({{"id":{},"group":{},"lib_type":1,"item_type":1,"item_id":{},"item_count":2,"quality":{})", id,
                group, item, quality);
            for (int level = 1; level <= 10; ++level)
                text += fmt::format(R"(,"weight{}":{})", level, base + step * (level - 1));
            return text + "}";
        };
        useRows("MstLottery",
                {row(1, 1, 101001, 1, 9950, -100), row(2, 1, 107001, 7, 50, 100), row(3, 2, Chip, 3, 10000, 0)});
        // Level 1 takes 20 draws and level 2 takes 40. Level 3 has no row, which makes it the
        // last. Both rows fit in one string because the rows are only joined as text.
        useRows("MstLotteryLevel", {R"({"id":1,"need_count":20}, {"id":2,"need_count":40})"});
        showTitle();
    }

    // Whether all of a widget is on the screen.
    static bool isInView(const std::string& path) {
        // The rectangle is x, y, width and height, on a screen of 1080 by 1920.
        const Json::Array rect = widget(path)["rect"].asArray();
        const int x = rect[0].asInt(), y = rect[1].asInt();
        return x >= 0 && y >= 0 && x + rect[2].asInt() <= 1080 && y + rect[3].asInt() <= 1920;
    }
};

TEST_F(LotteryScreen, DrawsAtThePricesOnItsButtonsAndRaisesThatPoolAlone) {
    // Exactly enough for thirty draws and then ten, so the balance must end at 0.
    player().diamond = lotteryPrice(30) + lotteryPrice(10);
    game->open("UILottery");
    EXPECT_FALSE(isShown(Root + "RewardPanel"));
    EXPECT_EQ(textOf(Root + "Panel2/LotteryThreeBtn/Price"), lotteryPrice(30).toString());

    game->click(Root + "Panel2/LotteryThreeBtn");
    EXPECT_EQ(textOf(cellOf(Prizes, 29, "ItemName")), master().getItemName(Chip) + " x2");
    EXPECT_EQ(colorOf(cellOf(Prizes, 29, "ItemName")), "#08EBFFFF");
    for (const std::string& path : {cellOf(Prizes, 0), cellOf(Prizes, 29), Result + "GetRewardBtn"})
        EXPECT_TRUE(isInView(path)) << path;
    // Of the thirty draws, 20 complete level 1 and 10 count toward the 40 of level 2, hence 10/40
    // and a slider at 0.25.
    EXPECT_EQ(textOf(Root + "Panel2/GroupLevel"), "等级 2");
    EXPECT_EQ(textOf(Root + "Panel2/GroupProgress"), "10/40");
    EXPECT_EQ(widget(Root + "Panel2/GroupSlider")["value"].asDouble(), 0.25);
    EXPECT_EQ(textOf(Root + "Panel1/GroupProgress"), "0/20");
    EXPECT_EQ(textOf(Root + "Diamond"), textOf(Root + "Panel2/LotteryTenBtn/Price"));
    EXPECT_THROW(game->click(Root + "Panel2/LotteryTenBtn"), std::runtime_error) << "the prizes cover the pools";

    game->click(Result + "GetRewardBtn");
    game->click(Root + "Panel2/LotteryTenBtn");
    EXPECT_TRUE(isShown(cellOf(Prizes, 9)));
    // Ten prizes after thirty: the cells from 10 on must be gone.
    EXPECT_THROW(widget(cellOf(Prizes, 10)), std::runtime_error);
    game->click(Result + "GetRewardBtn");
    // Forty draws at 2 pieces each.
    EXPECT_EQ(player().getItemCount(Chip), 80);
    EXPECT_EQ(player().diamond, 0);
}

TEST_F(LotteryScreen, ARefusedDrawShowsNoPrizesAndCostsNothing) {
    // One diamond short of the price.
    const BigInt diamonds = player().diamond = lotteryPrice(30) - 1;
    game->open("UILottery");
    EXPECT_THAT(toastsOfClick(Root + "Panel1/LotteryThreeBtn"), Contains("货币不足"));
    // Pool 3 has no rows.
    game->click(Root + "Panel3/LotteryTenBtn");
    EXPECT_FALSE(isShown(Root + "RewardPanel"));
    EXPECT_EQ(player().diamond, diamonds);
}

TEST_F(LotteryScreen, BrowsesTheOddsFromThePoolsLevelToEitherEnd) {
    player().lottery_level_array[1] = 3;
    game->open("UILottery");
    // The last level has nothing left to count, so the text reads 0/0 while the slider stands
    // full.
    EXPECT_EQ(textOf(Root + "Panel1/GroupProgress"), "0/0");
    EXPECT_EQ(widget(Root + "Panel1/GroupSlider")["value"].asDouble(), 1);
    game->click(Root + "Panel1/OpenGroupDetialPanelBtn");

    // Steps run in order, each from the level the one before left, beginning at the pool's own
    // level 3. At either end the level stays and a toast says so; the steps between must give no
    // toast at all.
    const struct {
        const char *button, *level, *rarest;
        std::vector<std::string> toasts;
    } steps[] = {
        {"AddGroupLevelBtn", "等级 3", "2.50%", {"已达最大等级"}},
        {"ReduceGroupLevelBtn", "等级 2", "1.50%", {}},
        {"ReduceGroupLevelBtn", "等级 1", "0.50%", {}},
        {"ReduceGroupLevelBtn", "等级 1", "0.50%", {"已达最低等级"}},
        {"AddGroupLevelBtn", "等级 2", "1.50%", {}},
        {"AddGroupLevelBtn", "等级 3", "2.50%", {}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(toastsOfClick(Odds + step.button), step.toasts);
        EXPECT_EQ(textOf(Odds + "GroupLevel"), step.level);
        EXPECT_EQ(textOf(Odds + "QualityRate7"), step.rarest);
    }

    game->click(Root + "GroupDetialPanel/GroupDetialPanelMaskBtn");
    game->click(Root + "Panel2/OpenGroupDetialPanelBtn");
    // Browsing pool 1 ended at level 3, but the panel opens anew at the level of pool 2.
    EXPECT_EQ(textOf(Odds + "GroupLevel"), "等级 1");
    EXPECT_EQ(textOf(Odds + "QualityRate3"), "100.00%");
    EXPECT_EQ(textOf(Odds + "QualityRate7"), "0.00%");
}

TEST_F(LotteryScreen, BrowsesOnFromTheFirstLevelWhenThePoolIsBelowIt) {
    // A stored level of 0 is browsed as level 1: going down is refused, and going up leads to 2.
    player().lottery_level_array[1] = 0;
    game->open("UILottery");
    game->click(Root + "Panel1/OpenGroupDetialPanelBtn");
    EXPECT_THAT(toastsOfClick(Odds + "ReduceGroupLevelBtn"), ElementsAre("已达最低等级"));
    game->click(Odds + "AddGroupLevelBtn");
    EXPECT_EQ(textOf(Odds + "GroupLevel"), "等级 2");
}

}  // namespace
}  // namespace wren
