// Two controls for layouts: a handle that makes its widget follow the pointer, and a virtual joystick.
#pragma once

#include "engine/input.h"

namespace wren {

class UIDrag : public Component, public PointerHandler, public DragHandler {
public:
    using Component::Component;

    std::function<void()> dragBeginCallback, dragMovedCallback, dragEndedCallback, dragClickCallback;

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent&) override;

private:
    void follow(const PointerEvent& event, const std::function<void()>& callback);

    Vec3 m_offset;
};

enum class JoystickType {
    // It stays where the layout puts it.
    Normal,
    // It shows where the pointer goes down.
    PosCanChange,
    // The same, and its base follows the pointer beyond the drag radius.
    FollowMove,
};

class MyJoystickCtrl : public Component, public DragHandler {
public:
    // The thumb is a child of the background.
    MyJoystickCtrl(Node& node, JoystickType type, Node& background, Node& thumb)
        : Component(node), type(type), background(background), thumb(thumb) {}

    Vec2 GetDirAndDist() const { return v; }
    Vec2 GetDir() const { return v.normalized(); }
    void UpdateShow(bool isShown);
    static Vec2 Screen2UI(Vec2 screenPoint, const Node& rect) { return rect.toWorld().unmap(screenPoint); }

    void onFirstFrame() override;
    void onFrame(float delta) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;

private:
    JoystickType type;
    Node& background;
    Node& thumb;
    bool inDrag = false;
    float maxDragDist = 0;
    Vec2 v;
};

}  // namespace wren
