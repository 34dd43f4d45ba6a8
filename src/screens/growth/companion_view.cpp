/*
 * Runs the companion screens from a CompanionFamily: its name gives the paths of list and cell,
 * and its member pointers give the player methods behind the buttons. A button press calls the
 * player first and then redraws: the pressed cell and the total, or, after upgrading all, the
 * whole list and the total.
 */
#include "screens/growth/companion_view.h"

#include "config/master_manager.h"
#include "core/game_const.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "screens/effect_texts.h"
#include "screens/item_display.h"
#include "util/common_util.h"

namespace wren {

using namespace CommonUtil;

// For "Animal" the list is ContentRoot/AnimalList/AnimalListView/AnimalListContent.
CompanionView::CompanionView(Node& node, const CompanionFamily& family)
    : UIWindowView(node),
      family(family),
      CompanionGroup(node, fmt::format("ContentRoot/{0}List/{0}ListView/{0}ListContent", family.name)) {}

// The list is filled here and not in the constructor, where the derived class's initList could not
// be reached yet.
void CompanionView::onFirstFrame() {
    initList();
    onRefresh();
}

void CompanionView::showTotal(const BigInt& total) {
    TotalRate.setText(totalEffectText(total));
}

void CompanionView::onUpgradeAllBtnClick() {
    std::invoke(family.upgradeAll, player());
    CompanionGroup.refresh();
    onRefresh();
}

CompanionCell::CompanionCell(int id, CompanionView& mainView)
    : IdCell(fmt::format("{}Cell", mainView.family.name), id), mainView(mainView) {}

void CompanionCell::show(const Collectible& row, int level, int advanceLevel) {
    showFramed(*Quality, row.quality, *Img, master().getItemPath(id));
    NormalRate->setText(ownedEffectText(row, level, advanceLevel));
    UpgradeBtn->setString(level > 0 ? "升级" : "激活");
    showChips(level);
}

// Looks up the row of the next level; if there is none, a fixed text replaces the cost. Both paths
// set the colour, because a redrawn cell still has the one from before.
void CompanionCell::showChips(int level) {
    const MstChipUpgrade* next = master().getChipUpgrade(oneMore(level));
    if (!next) {
        UpgradeCost->setText(GameString::STRING_COMMON_ERROR_10004);
        UpgradeCost->color = GetColor(GameString::COLOR_WHITE);
        return;
    }
    const BigInt chips = player().getItemCount(id);
    UpgradeCost->setText(fmt::format("{0}/{1}", chips, next->need_chip_count));
    // Exactly enough is enough: 10/10 is green, 9/10 is red.
    UpgradeCost->color = GetColor(chips < next->need_chip_count ? "#FF0007" : "#67FF00");
}

void CompanionCell::refreshWithView() {
    onRefresh();
    mainView.onRefresh();
}

void CompanionCell::onUpgradeBtnClick() {
    std::invoke(mainView.family.upgrade, player(), id);
    refreshWithView();
}

void RefinedCompanionCell::show(const AdvancingCollectible& row, const RefinedRecord& record) {
    constexpr int FirstRefinableLevel = 7;
    CompanionCell::show(row, record.level, record.advance_level);
    // At level 6 the panel is hidden and its texts are left alone; at 7 it appears.
    AdvancePanel->setActive(record.level >= FirstRefinableLevel);
    if (!AdvancePanel->isActive()) return;

    // The price of one step from the present level, matching the count of 1 that onAdvanceBtnClick
    // passes.
    const BigInt price =
        PlyPlayer::calBuyHeroNeedCoin(record.advance_level, 1, row.advance_coin, GameConst::HeroAdvanceRate);
    AdvanceLevel->setText(fmt::format("精炼等级 Lv{}", record.advance_level));
    AdvanceCost->setText(mainView.family.advanceCostLabel + FormatNumber(price));
}

void RefinedCompanionCell::onAdvanceBtnClick() {
    std::invoke(mainView.family.advance, player(), id, 1);
    refreshWithView();
}

}  // namespace wren
