/*
 * Lists the heroes in the player's hero_array and sells their advance levels in lots of 1, 10 and
 * 100. A click hands the lot to the player state and then redraws that one cell, which reads the
 * level again and derives both bonuses and the three prices from it.
 */
#include "screens/growth/hero_advance_view.h"

#include "config/master_manager.h"
#include "core/game_const.h"
#include "player/data_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

class HeroAdvanceCell : public IdCell {
public:
    explicit HeroAdvanceCell(int id) : IdCell("HeroAdvanceCell", id) {}

    void onRefresh() override {
        const MstHero* row = master().getHero(id);
        if (!row) return;
        const int level = player().hero_array.valueOr(id, {}).advance_level;

        Img->sprite = UIUtil::LoadSprite(row->path);
        Name->setText(row->name);
        Level->setText(fmt::format("觉醒等级：{0}级", level));
        // The level is widened to BigInt before the multiplication, so the product of a high level
        // and its rate is not held to the range of an int.
        NormalRate->setText("全体加成：全体攻击提高 " + FormatNumberPercent(BigInt(level) * row->advance_rate, 2));
        WearRate->setText("专属加成：英雄攻击提高" + FormatNumberPercent(BigInt(level) * row->advance_wear_rate, 2));
        // A lot's price depends on the level it starts from as well as on its size, so all three
        // prices go stale after any purchase.
        for (const Offer& offer : offers)
            offer.BuyCost->setText("消耗金币 " +
                                   FormatNumber(PlyPlayer::calBuyHeroNeedCoin(level, offer.count, row->advance_coin,
                                                                              GameConst::HeroAdvanceRate)));
    }

private:
    // A button that buys `count` levels, and its price.
    struct Offer {
        // The number picks the widgets and the count the levels: number 2 binds BuyCost2 and
        // BuyBtn2. The captured cell pointer stays valid for the button, because the offer is
        // itself a member of that cell.
        Offer(HeroAdvanceCell* cell, int number, int count)
            : count(count),
              BuyCost(cell, fmt::format("BuyCost{}", number)),
              BuyBtn(cell, fmt::format("BuyBtn{}", number), [cell, count] { cell->onBuyBtnClick(count); }) {}

        int count;
        CellWidget<Text> BuyCost;
        CellButton BuyBtn;
    };

    void onBuyBtnClick(int count) {
        // No result is checked here, so the cell is redrawn whether or not the levels were bought.
        player().advanceHero(id, count);
        onRefresh();
    }

    CellWidget<Image> Img{this, "Img"};
    CellWidget<Text> Name{this, "Name"};
    CellWidget<Text> Level{this, "Level"};
    CellWidget<Text> NormalRate{this, "NormalRate"};
    CellWidget<Text> WearRate{this, "WearRate"};
    Offer offers[3]{{this, 1, 1}, {this, 2, 10}, {this, 3, 100}};
};

}  // namespace

void UIHeroAdvanceView::initHeroAdvanceList() {
    HeroAdvanceGroup.resetFromKeys<HeroAdvanceCell>(player().hero_array);
}

}  // namespace wren
