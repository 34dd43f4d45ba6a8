/*
 * UIDrag keeps the gap between node and pointer that it measured when the drag began, and calls
 * back after each move. The joystick turns the pointer's place on its base into a vector for
 * callers to read. While nobody drags it, the vector comes from the input axes instead and the
 * thumb glides home.
 */
#include "ui/touch_controls.h"

#include "engine/widgets/image.h"
#include "util/logger.h"

namespace wren {

void UIDrag::onDragBegin(const PointerEvent& event) {
    Logger::Log("UIDrag begin");
    // With the node at 100 and the pointer at 90 the gap is 10, so a pointer at 150 puts the node
    // at 160. Without it the node would jump to the pointer.
    m_offset = node().position() - event.position;
    follow(event, dragBeginCallback);
}

void UIDrag::onDrag(const PointerEvent& event) {
    follow(event, dragMovedCallback);
}

void UIDrag::onDragEnd(const PointerEvent& event) {
    Logger::Log("UIDrag end");
    follow(event, dragEndedCallback);
}

void UIDrag::onPointerClick(const PointerEvent&) {
    Logger::Log("UIDrag click");
    if (dragClickCallback) dragClickCallback();
}

void UIDrag::follow(const PointerEvent& event, const std::function<void()>& callback) {
    node().setPosition(m_offset + event.position);
    if (callback) callback();
}

void MyJoystickCtrl::UpdateShow(bool isShown) {
    background.setActive(isShown);
    thumb.setActive(isShown);
}

void MyJoystickCtrl::onFirstFrame() {
    for (const Node* part : {&background, &thumb})
        if (auto* image = part->get<Image>()) image->blocksPointer = false;
    maxDragDist = background.size().x / 2;
    if (type != JoystickType::Normal) UpdateShow(false);
}

void MyJoystickCtrl::onFrame(float) {
    if (inDrag) return;
    // The thumb loses a tenth of its offset each frame: 50, 45, 40.5.
    thumb.anchoredPosition = thumb.anchoredPosition * 0.9F;
    v = input().axes.normalized();
}

void MyJoystickCtrl::onDragBegin(const PointerEvent& event) {
    inDrag = true;
    if (type == JoystickType::Normal) return;
    background.setLocalPosition(Screen2UI(event.position, *background.parent()));
    UpdateShow(true);
}

void MyJoystickCtrl::onDrag(const PointerEvent& event) {
    v = Screen2UI(event.position, *thumb.parent());
    // With a radius of 100 and the pointer 130 away, beyond is 30 long and the thumb stops at 100.
    // Only the thumb is limited: v keeps the full 130.
    const Vec2 beyond = v.normalized() * std::max(v.length() - maxDragDist, 0.F);
    if (type == JoystickType::FollowMove) background.anchoredPosition += beyond;
    thumb.setLocalPosition(v - beyond);
}

void MyJoystickCtrl::onDragEnd(const PointerEvent&) {
    v = {};
    inDrag = false;
    if (type != JoystickType::Normal) UpdateShow(false);
}

}  // namespace wren
