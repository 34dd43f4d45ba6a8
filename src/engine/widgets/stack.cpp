/*
 * Works in two passes: the first adds up fixed lengths and gaps and counts the stretching
 * children, the second shares out the rest and turns each place into sizeDelta and
 * anchoredPosition. In between, a fitting node takes the summed length, so its size must be read
 * after that.
 */
#include "engine/widgets/stack.h"

namespace wren {

void Stack::arrange() {
    const auto axis = isRow_ ? &Vec2::x : &Vec2::y;
    const auto stretches = [axis](const Node& child) { return child.anchorMin.*axis != child.anchorMax.*axis; };

    // Starts one gap short, because n children have n - 1 gaps.
    float taken = -gap;
    float stretching = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive()) continue;
        // Such a child knows its length only once it is arranged.
        if (auto* inner = child->get<Stack>(); inner && inner->fitsChildren) inner->arrange();
        taken += gap + (stretches(*child) ? 0 : child->sizeDelta.*axis);
        stretching += stretches(*child) ? 1 : 0;
    }
    if (fitsChildren) node().sizeDelta.*axis += std::max(taken, 0.F) - node().size().*axis;

    const float length = node().size().*axis;
    const float spare = length - taken;
    float start = stretching > 0 ? 0 : spare * packing;
    for (const auto& child : node().children()) {
        if (!child->isActive()) continue;
        const float own = stretches(*child) ? std::max(spare, 0.F) / stretching : child->sizeDelta.*axis;
        // Children are counted from the top of a column, but y grows upwards.
        const float low = isRow_ ? start : length - start - own;
        const float anchorSpan = (child->anchorMax.*axis - child->anchorMin.*axis) * length;
        // The anchors already supply anchorSpan: a child of 60 stretched over a length of 100 gets
        // -40.
        child->sizeDelta.*axis = own - anchorSpan;
        child->anchoredPosition.*axis = low - child->anchorMin.*axis * length + (own - anchorSpan) * child->pivot.*axis;
        start += own + gap;
    }
}

}  // namespace wren
