/*
 * Draws from the lottery pools, lists the prizes and shows the odds of a pool level by level.
 * Pools are numbered from 1 in the order of their panels, and the button handlers carry that
 * number into the player data. A successful draw fills lotteryRewardArray, repaints the counters
 * and rebuilds the prize list. The odds panel has a group and level of its own, so browsing it
 * leaves the player's level alone.
 */
#include "screens/lobby/lottery_view.h"

#include "config/master_manager.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "screens/item_display.h"
#include "ui/notice_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

using namespace CommonUtil;

// Its id is its place in the draw, from 1.
class RewardItemCell : public IdCell {
public:
    // The cell owns its prize, so clearing lotteryRewardArray for the next draw does not disturb
    // cells that are still listed.
    RewardItemCell(int id, DropConfigElement config) : IdCell("RewardItemCell", id), config(std::move(config)) {}

    void onRefresh() override {
        const MstItem* item = master().getItem(config.model_id);
        if (!item) return;

        const bool hasPicture = !item->path.empty();
        showFramed(*ItemQaulity, item->quality, *ItemImg, item->path);
        // An item without a picture shows its name in ItemName2 instead.
        ItemImg->node().setActive(hasPicture);
        showItemAmount(*ItemName, item->id, config.count.toString());
        ItemName2->node().setActive(!hasPicture);
        ItemName2->setText(item->name);
        // Copied last, so that it matches whatever colour showItemAmount leaves on ItemName.
        ItemName2->color = ItemName->color;
    }

private:
    const DropConfigElement config;
    CellWidget<Image> ItemQaulity{this, "ItemQaulity"};
    CellWidget<Image> ItemImg{this, "ItemImg"};
    CellWidget<Text> ItemName{this, "ItemName"};
    CellWidget<Text> ItemName2{this, "ItemName2"};
};

std::string levelText(int level) {
    return fmt::format("等级 {}", level);
}

}  // namespace

void UILotteryView::onCreate() {
    for (int group = 1; const GroupPanel& panel : groups) {
        // The group is captured by value; by reference, the handlers would refer to a loop
        // variable that no longer exists.
        panel.LotteryTenBtn.onClick.add([this, group] { onLotteryBtnClick(group, 10); });
        // This button draws 30, whatever its name suggests.
        panel.LotteryThreeBtn.onClick.add([this, group] { onLotteryBtnClick(group, 30); });
        panel.OpenGroupDetialPanelBtn.onClick.add([this, group] { onOpenGroupDetialPanelBtnClick(group); });
        ++group;
    }
    RewardPanel.setActive(false);
    GroupDetialPanel.setActive(false);
}

void UILotteryView::onRefresh() {
    Diamond.setText(FormatNumber(player().diamond));
    for (int group = 1; const GroupPanel& panel : groups) {
        const int level = player().lottery_level_array.valueOr(group, 0);
        const int draws = player().lottery_level_count_array.valueOr(group, 0);
        const MstLotteryLevel* row = master().getLotteryLevel(level);
        // A level without a row has no further level to reach, so the count needed is 0.
        const int need = row ? row->need_count : 0;
        panel.GroupLevel.setText(levelText(level));
        showProgress(panel.GroupSlider, draws, need);
        panel.GroupProgress.setText(fmt::format("{0}/{1}", draws, need));
        ++group;
    }
}

void UILotteryView::onLotteryBtnClick(int group, int count) {
    lotteryRewardArray.clear();
    // A refused draw returns here, and the reward panel is not opened.
    if (!player().beginLottery(group, count, lotteryRewardArray)) return;
    onRefresh();
    showLotteryReward();
}

void UILotteryView::showLotteryReward() {
    // The list is rebuilt before the panel appears, so the prizes of an earlier draw are not seen.
    initRewardList();
    RewardPanel.setActive(true);
}

void UILotteryView::initRewardList() {
    CellList cells;
    // The place serves as the id, because one draw can hold the same item twice and the item id
    // would not tell the cells apart.
    for (int place = 1; const DropConfigElement& prize : lotteryRewardArray)
        cells.push_back(std::make_shared<RewardItemCell>(place++, prize));
    RewardGroup.reset(std::move(cells));
}

void UILotteryView::onOpenGroupDetialPanelBtnClick(int group) {
    choose_group_type = group;
    // Browsing starts from the level that the player has in this pool.
    choose_group_level = player().lottery_level_array.valueOr(group, 0);
    GroupDetialPanel.setActive(true);
    onGroupDetialPanelRefresh();
}

void UILotteryView::onGroupDetialPanelRefresh() {
    GroupLevel.setText(levelText(choose_group_level));
    const auto weights = PlyPlayer::getLotteryWeightArray(choose_group_type, 1, choose_group_level);
    // Qualities count from 1 and the texts from 0, so quality 7 goes to QualityRate[6]. A quality
    // without a weight shows as zero.
    for (int quality = 1; quality <= QualityCount; ++quality)
        QualityRate[quality - 1]->setText(FormatNumberPercent(weights.valueOr(quality, 0), 2));
}

void UILotteryView::onReduceGroupLevelBtnClick() {
    if (choose_group_level <= 1) {
        choose_group_level = 1;
        return toast("已达最低等级");
    }
    --choose_group_level;
    onGroupDetialPanelRefresh();
}

void UILotteryView::onAddGroupLevelBtnClick() {
    // A level's row says what it takes to leave it, so the top level has none.
    if (!master().getLotteryLevel(choose_group_level)) return toast(GameString::STRING_COMMON_ERROR_10004);
    // With rows for levels 1 to 9, level 10 can still be reached, and only the click after that is
    // refused.
    ++choose_group_level;
    onGroupDetialPanelRefresh();
}

}  // namespace wren
