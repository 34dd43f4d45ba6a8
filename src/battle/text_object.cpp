/*
 * Shows a short text that may rise and then ends after its lifetime. The constructors fix the
 * place, look and life, while show takes the label from the pool and fills it in. The two texts
 * over the great monster show at once; DamageTextObject runs its clock first and calls show when
 * its delay is over.
 */
#include "battle/text_object.h"

#include "engine/engine.h"
#include "platform/machine.h"
#include "ui/ui_util.h"
#include "util/common_util.h"

namespace wren {
namespace {

constexpr Vec2 OverTheMonster{0, 50};

// In hundredths of a second, from 5 up to but not including 25.
float randomDelay() {
    return static_cast<float>(engine().machine().random().range(5, 25)) / 100;
}

}  // namespace

TextObject::TextObject(Node& parent, Vec2 bornPos, std::string showText, Look look, float lifeTime, float moveSpeed)
    : BattleElement("Prefabs/Game/TextMO"),
      lifeTime(lifeTime),
      parent(&parent),
      bornPos(bornPos),
      showText(std::move(showText)),
      look(look),
      moveSpeed(moveSpeed) {}

bool TextObject::show() {
    if (!parent || !takeFromPool(*parent)) return false;
    // Both anchors are set to zero because a label from the pool may still have others, which
    // would shift bornPos.
    gameObject->anchorMin = gameObject->anchorMax = {};
    gameObject->anchoredPosition = bornPos;
    Text& uiText = UIUtil::FindText(*gameObject, "");
    uiText.style.fontSize = look.fontSize;
    uiText.color = CommonUtil::GetColor(look.color);
    uiText.setText(showText);
    return true;
}

void TextObject::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    if (deadTimer >= lifeTime) onDeath();
    // Checked after onDeath, and needed during the delay of a DamageTextObject too, which has no
    // label yet.
    if (gameObject) gameObject->anchoredPosition.y += moveSpeed * delta;
}

// At 300 pixels a second for 1.5 seconds, the number climbs about 450 pixels.
PlayerDamageTextObject::PlayerDamageTextObject(Node& parent, Vec3 targetPos, const BigInt& damage, bool isCritical)
    : TextObject(parent, targetPos.xy() + OverTheMonster, CommonUtil::FormatNumber(damage),
                 isCritical ? Look{50, "#FFB300"} : Look{39, "#FFF17A"}, 1.5F, 300) {
    isInit = show();
}

PlayerTextObject::PlayerTextObject(Node& parent, Vec3 targetPos, std::string showText)
    : TextObject(parent, targetPos.xy() + OverTheMonster, std::move(showText), {39, "#E1FF00"}, 0.3F, 550) {
    isInit = show();
}

DamageTextObject::DamageTextObject(Node& parent, Vec3 targetPos, const BigInt& damage, bool isCritical)
    : TextObject(parent, targetPos.xy(), CommonUtil::FormatNumber(damage),
                 isCritical ? Look{60, "#D7FF00"} : Look{39, "#FFFFFF"}, 0.4F, 0),
      startTime(randomDelay()) {
    // The clock also runs during the delay, so the life grows by it: with a delay of 0.15 the
    // label shows for 0.4 seconds and ends at 0.55.
    lifeTime += startTime;
    isInit = true;
}

void DamageTextObject::onUpdate(float delta) {
    TextObject::onUpdate(delta);
    if (startFlag || deadTimer < startTime) return;
    // Set before show, so a label that cannot be had is not asked for again.
    startFlag = true;
    show();
}

}  // namespace wren
