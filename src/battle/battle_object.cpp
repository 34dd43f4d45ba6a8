/*
 * Carries a strike from the roll to the health bar. onAttackHurt asks HurtSystem for the result,
 * onDamage pays the attacker's vampire heal, and onDamageHpEvent settles death, the floating
 * number and the new health. Healing joins the same path at hpChange, which caps the value and
 * then tells the subclass. Puffs and texts are handed to the lists of BattleModule, so its map
 * node must exist before anything can die.
 */
#include "battle/battle_object.h"

#include "battle/battle_module.h"
#include "battle/death_effect.h"
#include "battle/hurt_system.h"
#include "battle/text_object.h"
#include "core/game_const.h"
#include "ui/ui_util.h"
#include "util/common_util.h"

namespace wren {

float BattleObject::getAttackInterval() const {
    const float seconds = attack_interval.toFloat() / 1000;
    const float speed = getAttackSpeed();
    return speed > 0 ? 1 / (1 / seconds * (speed / GameConst::FullRate + 1)) : seconds;
}

void BattleObject::onAttackHurt(BattleObject* attacker, bool showText, float damageRate) {
    if (!attacker || isDead) return;
    const HurtResult result = HurtSystem::calcAttackDamage(*attacker, *this, damageRate);
    if (result.isDodge) {
        onDodge();
        createDodgeText();
        return;
    }
    // The hooks run before the health changes, so an override still sees the old value.
    result.isCritical ? onCritical() : onNoCritical();
    onDamage(result.damageValue, result.isCritical, attacker, showText);
}

void BattleObject::onDamage(const BigInt& damageValue, bool isCritical, BattleObject* attacker, bool showText) {
    if (damageValue <= 0) return;
    // The heal is reckoned from the whole damage, even where the target has less health left than
    // that.
    if (attacker && attacker->getVampirePoint() > 0)
        attacker->onHeal(CommonUtil::EnhanceMult(damageValue, attacker->getVampirePoint() / GameConst::FullRate));
    onDamageHpEvent(damageValue, isCritical, attacker, showText);
}

void BattleObject::onDamageHpEvent(const BigInt& damageValue, bool isCritical, BattleObject*, bool /*showText*/) {
    if (damageValue <= 0 || isDead) return;
    // Overkill stops at zero: 30 health less 50 damage leaves 0, not -20.
    const BigInt left = std::max<BigInt>(health_point - damageValue, 0);
    // Death comes before hpChange, so isDead is already set when onHealthChange runs.
    if (left == 0) onDeath();
    createDamageText(damageValue, isCritical);
    hpChange(left);
}

void BattleObject::onHeal(const BigInt& healValue) {
    if (healValue > 0) hpChange(health_point + healValue);
}

// The guard keeps a second killing blow from leaving a second puff.
void BattleObject::onDeath() {
    if (isDead) return;
    isDead = true;
    battle().deathEffectArray.push_back(std::make_unique<DeathEffect>(*battle().mapTransform, position()));
}

void BattleObject::initMonoObjectProperty() {
    UIUtil::Find<MonoObjectProperty>(*gameObject, "").init(id, type, team);
}

bool BattleObject::drawHealthBar() {
    // A maximum of zero would divide by zero below.
    if (!healthBarTransform || max_health_point == 0) return false;
    const auto share = static_cast<float>(health_point.toDouble() / max_health_point.toDouble());
    healthBarTransform->localScale = {std::clamp(share, 0.F, 1.F), 1, 1};
    return true;
}

void BattleObject::fly(Vec3 direction, float length) {
    gameObject->setPosition(position() + direction * length);
    gameObject->setUp(direction);
}

void BattleObject::hpChange(const BigInt& curHealthPoint) {
    // Only the top is cut here, so 95 health healed by 10 under a maximum of 100 stays at 100. The
    // floor of zero is onDamageHpEvent's work.
    setHealthPoint(std::min(curHealthPoint, max_health_point));
    onHealthChange();
}

// Without an open lobby or a camera the text is dropped, while the strike itself still counts. The
// position is turned into screen coordinates because the panel covers the screen.
template <class Kind>
void BattleObject::createText(const auto&... arguments) {
    Node* panel = BattleModule::getBattlePanelTransform();
    const Camera* camera = Camera::main();
    if (!panel || !camera) return;
    battle().textArray.push_back(std::make_unique<Kind>(*panel, camera->worldToScreenPoint(position()), arguments...));
}

void BattleObject::createDodgeText() {
    if (team == Team::greatMonster) createText<PlayerTextObject>("闪避");
}

void BattleObject::createDamageText(const BigInt& damageValue, bool isCritical) {
    if (team == Team::greatMonster)
        createText<PlayerDamageTextObject>(damageValue, isCritical);
    else
        createText<DamageTextObject>(damageValue, isCritical);
}

}  // namespace wren
