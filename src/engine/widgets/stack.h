// Lines a node's active children up in a row or a column.
#pragma once

#include "engine/graphic.h"

namespace wren {

enum class Axis { Horizontal, Vertical };

// Children that stretch along the axis share the room that the others leave. Across it, each keeps its own place.
class Stack : public Arranger {
public:
    Stack(Node& node, Axis axis) : Arranger(node), isRow_(axis == Axis::Horizontal) {}

    float gap = 0;
    // Where the children lie when there is room to spare: 0 at the left or top, 1 at the other end.
    float packing = 0.5F;
    // Makes the node as long as its children, as the content of a scroll view must be.
    bool fitsChildren = false;

    void arrange() override;

private:
    bool isRow_;
};

}  // namespace wren
