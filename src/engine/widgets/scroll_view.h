// Moves its content inside the content's parent, by drag, inertia and wheel, along one axis.
#pragma once

#include "engine/graphic.h"
#include "engine/input.h"

namespace wren {

// A graphic that draws nothing, so that a drag may start between the cells too.
class ScrollView : public Graphic, public DragHandler {
public:
    ScrollView(Node& node, Node& content, bool horizontal);

    const bool horizontal;

    // How far the content has moved from its start, and how far it can.
    float offset() const { return offset_; }
    float range() const;
    // The part of the content that is in view, from 0 to 1.
    float visibleFraction() const;
    void scrollTo(float offset);
    // Scrolls as little as brings a node of the content into view.
    void scrollIntoView(const Node& target);

    void draw(Painter&) override {}
    void onFrame(float delta) override;
    void onDragBegin(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;
    void onWheel(float notches) override;

private:
    float along(Vec2 vector) const { return horizontal ? vector.x : vector.y; }

    Node& content_;
    float offset_ = 0;
    float lastFrameOffset_ = 0;
    float velocity_ = 0;
    bool isDragging_ = false;
};

// Makes its node's child the thumb of the nearest scroll view, just outside its edge and hidden while everything is in
// view.
class ScrollThumb : public Arranger {
public:
    using Arranger::Arranger;

    void arrange() override;
};

}  // namespace wren
