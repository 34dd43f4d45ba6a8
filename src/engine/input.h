// Takes the pointer's and the keyboard's events, and hands them to the widgets at the start of the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace wren {

// Points are on the screen.
struct PointerEvent {
    Vec2 position;
    // Since the last event of this drag.
    Vec2 delta;
};

// A component that takes the presses on its node, and those on its children that none of them takes.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // After a release over the node that was pressed, unless the press became another node's drag.
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// The same for drags and the wheel.
class DragHandler {
public:
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    // Positive is away from the user.
    virtual void onWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter };

// A component that takes the keyboard while its node has the focus.
class KeyboardHandler {
public:
    // Typed or pasted.
    virtual void onText(const std::string& text) = 0;
    // What an input method is composing, and has not yet handed over as text.
    virtual void onComposition(const std::string& text) = 0;
    virtual void onKey(EditKey key) = 0;

protected:
    ~KeyboardHandler() = default;
};

class Input {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void wheel(Vec2 point, float notches);
    void type(std::string text);
    void compose(std::string text);
    void key(EditKey key);
    // From the arrow keys or WASD: -1, 0 or 1 along each axis.
    Vec2 axes;

    void dispatch();
    // Whether the pointer went down in this frame, on whatever.
    bool wasPressed() const { return wasPressed_; }

    // The node that has the keyboard, if it is still visible. A press elsewhere takes it away.
    Node* focus() const { return focus_ && focus_->isVisible() ? focus_.get() : nullptr; }
    void setFocus(Node* node) { focus_ = node; }

    // The front node that blocks the pointer at that point, and the node that would take a press there.
    static Node* nodeAt(Vec2 point);
    static Node* pressTargetAt(Vec2 point);

private:
    void onPress(Vec2 point);
    void onMove(Vec2 point);
    void onRelease(Vec2 point);
    void toKeyboard(std::function<void(KeyboardHandler&)> action);

    std::vector<std::function<void()>> queue_;
    Handle<Node> pressed_;
    Handle<Node> dragged_;
    Handle<Node> focus_;
    Vec2 lastPoint_;
    bool isDragging_ = false;
    bool wasPressed_ = false;
};

Input& input();

}  // namespace wren
