/*
 * Writes the player's battle values into the screen's texts on each refresh, counts as plain
 * numbers and rates as percentages.
 */
#include "screens/growth/detial_property_view.h"

#include "player/data_manager.h"
#include "util/common_util.h"

namespace wren {
namespace {

std::string countOf(int property) {
    return fmt::format("{}", player().getPropertyValue(property));
}

// The bonus is added before formatting, so a value of 500 with a bonus of 200 prints as the
// percentage for 700.
std::string percentOf(int property, const BigInt& bonus = 0) {
    return CommonUtil::FormatNumberPercent(player().getPropertyValue(property) + bonus, 2);
}

}  // namespace

void UIDetialPropertyView::onRefresh() {
    // Added to each of the four spell rates below, but not to the normal attack or the double
    // rate.
    const BigInt everySpell = player().getPropertyValue(BattleProperty::global_skill_attack);
    AttackInterval.setText("1.0秒");
    AttackCount.setText(countOf(BattleProperty::attack_count));
    SwordCount.setText(countOf(BattleProperty::sword_count));
    SkillDoubleRate.setText(percentOf(BattleProperty::skill_double_rate));
    FengAttackRate.setText(percentOf(BattleProperty::feng_attack_rate, everySpell));
    HuoAttackRate.setText(percentOf(BattleProperty::huo_attack_rate, everySpell));
    BingAttackRate.setText(percentOf(BattleProperty::bing_attack_rate, everySpell));
    LeiAttackRate.setText(percentOf(BattleProperty::lei_attack_rate, everySpell));
    NormalAttackRate.setText(percentOf(BattleProperty::normal_attack_rate));
}

}  // namespace wren
