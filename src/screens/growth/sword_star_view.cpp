/*
 * Sets the sword's present level beside the next one, with the stats of both and the price of the
 * step. A single table of stats drives both columns, so their lines follow the same order. A
 * refresh looks up the two rows anew, at the top level swaps the offer for a message, and runs
 * again after an upgrade click.
 */
#include "screens/growth/sword_star_view.h"

#include <array>

#include "config/master_manager.h"
#include "core/game_string.h"
#include "player/data_manager.h"
#include "player/formulas.h"
#include "screens/effect_texts.h"
#include "util/common_util.h"

namespace wren {
namespace {

using CommonUtil::FormatNumber;

// Ties a column of the row to the property id under which its value is worded.
struct Stat {
    std::int64_t MstSwordStar::*column;
    int propertyId;
};

// In the order of their lines.
constexpr std::array<Stat, UISwordStarView::StatCount> Stats{{
    {&MstSwordStar::health_point, BattleProperty::health_point},
    {&MstSwordStar::attack_point, BattleProperty::attack_point},
    {&MstSwordStar::armor_point, BattleProperty::armor_point},
    {&MstSwordStar::sword_attack_rate, BattleProperty::sword_attack_rate},
    {&MstSwordStar::sword_speed, BattleProperty::sword_speed},
    {&MstSwordStar::sword_attack_count, BattleProperty::sword_attack_count},
    {&MstSwordStar::sword_count, BattleProperty::sword_count},
}};

// A null row counts as all zeros and hides every line. The lines must be at least as many as the
// entries in Stats, as they are indexed without a check.
void showStats(const std::vector<Text*>& lines, const MstSwordStar* row) {
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        const std::int64_t value = row ? row->*Stats[i].column : 0;
        // A stat of 0 is hidden and not shown as zero, so a reused line disappears when the new
        // row lacks it.
        lines[i]->node().setActive(value != 0);
        if (value != 0) lines[i]->setText(propertyText({.id = Stats[i].propertyId, .type = 1, .value = value}));
    }
}

}  // namespace

void UISwordStarView::onRefresh() {
    const int level = player().sword_level;
    // Null when the level has no row of its own; the tip then takes the place of the stats.
    const MstSwordStar* now = master().getSwordStar(level);
    NowLevel.setText(fmt::format("当前等级：Lv{}", level));
    NoPropertyTips.setActive(!now);
    showStats(NowProperty, now);

    // No row after the present level means the top has been reached.
    const MstSwordStar* next = master().getSwordStar(oneMore(level));
    // UpgradeCostItem is left out of this list on purpose of the next line: at the top it carries
    // the message while the rest of the offer is hidden.
    for (Node* offer : {&NextPanel, &CostItemImg.node(), &UpgradeCostCoin.node(), &UpgradeBtn.node()})
        offer->setActive(next != nullptr);
    if (!next) return UpgradeCostItem.setText(GameString::STRING_COMMON_ERROR_10004);

    const int itemId = next->cost_item_id;
    NextLevel.setText(fmt::format("下一等级：Lv{}", next->id));
    showStats(NextProperty, next);
    CostItemImg.sprite = UIUtil::LoadSprite(master().getItemPath(itemId));
    UpgradeCostItem.setText(fmt::format("{0} {1} / {2}", master().getItemName(itemId),
                                        FormatNumber(player().getItemCount(itemId)),
                                        FormatNumber(next->cost_item_count)));
    UpgradeCostCoin.setText(fmt::format("金币 {0} / {1}", FormatNumber(player().coin), FormatNumber(next->cost_coin)));
}

void UISwordStarView::onUpgradeBtnClick() {
    // The outcome is not looked at, and the redraw follows either way.
    player().upgradeSwordLevel();
    onRefresh();
}

}  // namespace wren
