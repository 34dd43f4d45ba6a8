/*
 * Queues pointer and keyboard events as closures, which dispatch runs in order of arrival, so
 * their targets are looked up then and not when the event came in. A press picks the nodes for
 * focus, drag and click at once, and later moves and the release work on those. They are kept as
 * handles, because a handler may destroy nodes between two events.
 */
#include "engine/input.h"

#include <utility>

#include "engine/engine.h"
#include "engine/graphic.h"

namespace wren {
namespace {

// How far a press may wander and still be a click.
constexpr float DragThreshold = 20;

template <class Handler>
Node* nearestWith(Node* node) {
    while (node && !node->get<Handler>()) node = node->parent();
    return node;
}

}  // namespace

Input& input() {
    return engine().instance<Input>();
}

void Input::press(Vec2 point) {
    queue_.emplace_back([this, point] { onPress(point); });
}

void Input::move(Vec2 point) {
    queue_.emplace_back([this, point] { onMove(point); });
}

void Input::release(Vec2 point) {
    queue_.emplace_back([this, point] { onRelease(point); });
}

void Input::wheel(Vec2 point, float notches) {
    queue_.emplace_back([point, notches] {
        if (Node* node = nearestWith<DragHandler>(nodeAt(point))) node->get<DragHandler>()->onWheel(notches);
    });
}

void Input::type(std::string text) {
    toKeyboard([text = std::move(text)](KeyboardHandler& handler) { handler.onText(text); });
}

void Input::compose(std::string text) {
    toKeyboard([text = std::move(text)](KeyboardHandler& handler) { handler.onComposition(text); });
}

void Input::key(EditKey key) {
    toKeyboard([key](KeyboardHandler& handler) { handler.onKey(key); });
}

void Input::toKeyboard(std::function<void(KeyboardHandler&)> action) {
    queue_.emplace_back([this, action = std::move(action)] {
        // Focus is read when the event runs, so text typed after a press in the same frame reaches
        // the newly focused node. Without a visible focus it is dropped.
        if (auto* handler = focus() ? focus()->get<KeyboardHandler>() : nullptr) action(*handler);
    });
}

void Input::dispatch() {
    wasPressed_ = false;
    // The queue is emptied first, so an event that a handler adds waits for the next dispatch and
    // can't disturb this loop.
    for (const auto& event : std::exchange(queue_, {})) {
        // A view that an earlier event of this frame opened must be ready before it is pressed.
        engine().scene().runFirstFrameHooks();
        event();
    }
}

Node* Input::nodeAt(Vec2 point) {
    Node* front = nullptr;
    // The list runs from back to front, so the last hit is the front one. The clip is tested on
    // the screen, the rectangle in the node's own coordinates.
    for (const auto& [graphic, toScreen, clip] : placeGraphics(engine().scene()))
        if (graphic->blocksPointer && clip.contains(point) && graphic->node().rect().contains(toScreen.unmap(point)))
            front = &graphic->node();
    return front;
}

Node* Input::pressTargetAt(Vec2 point) {
    return nearestWith<PointerHandler>(nodeAt(point));
}

void Input::onPress(Vec2 point) {
    Node* hit = nodeAt(point);
    wasPressed_ = true;
    isDragging_ = false;
    lastPoint_ = point;
    focus_ = nearestWith<KeyboardHandler>(hit);
    dragged_ = nearestWith<DragHandler>(hit);
    pressed_ = nearestWith<PointerHandler>(hit);
    if (pressed_) pressed_->get<PointerHandler>()->onPointerDown({point, {}});
}

void Input::onMove(Vec2 point) {
    // Until a drag starts, lastPoint_ stays at the press: after one at (100, 100), a move to (115,
    // 100) does nothing, and one to (130, 100) begins a drag whose first delta is (30, 0).
    if (!dragged_ || (!isDragging_ && distance(point, lastPoint_) < DragThreshold)) return;
    auto& handler = *dragged_->get<DragHandler>();
    if (!std::exchange(isDragging_, true)) {
        // Emptying pressed_ is what keeps onRelease from sending a click as well.
        if (pressed_ && pressed_.get() != dragged_.get())
            std::exchange(pressed_, {})->get<PointerHandler>()->onPointerUp({point, {}});
        handler.onDragBegin({lastPoint_, {}});
    }
    handler.onDrag({point, point - std::exchange(lastPoint_, point)});
}

void Input::onRelease(Vec2 point) {
    onMove(point);
    if (const Handle<Node> pressed = std::exchange(pressed_, {})) {
        auto& handler = *pressed->get<PointerHandler>();
        // Must come before onPointerUp, which may change the scene or destroy the node; hence also
        // the second look at the handle before the click.
        const bool isOverIt = pressTargetAt(point) == pressed.get();
        handler.onPointerUp({point, {}});
        if (isOverIt && pressed) handler.onPointerClick({point, {}});
    }
    if (const Handle<Node> dragged = std::exchange(dragged_, {}); dragged && isDragging_)
        dragged->get<DragHandler>()->onDragEnd({point, {}});
}

}  // namespace wren
