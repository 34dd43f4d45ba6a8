/*
 * Follows a press from pointer down to pointer up: the button grows, a long hold becomes repeated
 * onPressed signals, and the release restores the scale.
 */
#include "ui/ui_scale_button.h"

#include <utility>

#include "ui/audio_manager.h"

namespace wren {

UIScaleButton::UIScaleButton(Node& node)
    : Button(node), btnLabel(node.find("Text") ? node.find("Text")->get<Text>() : nullptr) {}

void UIScaleButton::setString(std::string text) {
    if (btnLabel) btnLabel->setText(std::move(text));
}

void UIScaleButton::setStringColor(Color color) {
    if (btnLabel) btnLabel->color = color;
}

void UIScaleButton::onPointerDown(const PointerEvent&) {
    // A second pointer down during a press is ignored, so it cannot restart the timer.
    if (std::exchange(isDown, true)) return;
    downTime = 0;
    AudioManager::Instance().PlayClick();

    isScaledUp = scaleable && isInteractable();
    if (!isScaledUp) return;
    // The scale is remembered once and later presses start from it, so the growth does not add up.
    if (baseScale == Vec3{}) baseScale = node().localScale;
    node().localScale = baseScale * 1.1F;
}

void UIScaleButton::onPointerUp(const PointerEvent&) {
    if (!std::exchange(isDown, false)) return;
    isLongClick = false;
    downTime = 0;
    if (std::exchange(isScaledUp, false)) node().localScale = baseScale;
    onRelease.fire();
}

void UIScaleButton::onFrame(float delta) {
    if (!isDown) return;
    downTime += delta;
    if (!isLongClick) {
        // downTime is not reset here, so the first onPressed comes on the next frame, and later
        // ones more than 0.2 seconds apart.
        isLongClick = downTime > durationStartTime;
    } else if (downTime > durationTime) {
        downTime = 0;
        onPressed.fire();
    }
}

}  // namespace wren
