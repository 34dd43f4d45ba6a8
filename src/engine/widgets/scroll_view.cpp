/*
 * Keeps an offset within the content's overflow and turns it into the content's anchored position.
 * Drags, the wheel, the glide and scrollIntoView all end in scrollTo, which clamps the offset and
 * moves the content. onFrame measures a drag's speed from the offsets of successive frames and,
 * after the release, spends it as a decaying glide. ScrollThumb derives its place from the same
 * offset and range.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/grid.h"

namespace wren {
namespace {

constexpr float WheelStep = 160;
constexpr float ThumbWidth = 6;
constexpr float ThumbGap = 12;
// The part of its speed that a released list keeps after one second, and the speed at which it stops.
constexpr float Glide = 0.05F;
constexpr float RestingSpeed = 20;

// A grid may leave spare room after its last cell, which is not worth a thumb.
bool holdsAllCells(const ScrollView& view) {
    const Grid* grid = view.node().getInChildren<Grid>();
    if (!grid || grid->node().children().empty()) return false;
    const Rect first = grid->node().children().front()->worldRect();
    const Rect last = grid->node().children().back()->worldRect();
    const Vec2 room = view.node().worldRect().size();
    return view.horizontal ? last.max.x - first.min.x <= room.x : first.max.y - last.min.y <= room.y;
}

}  // namespace

ScrollView::ScrollView(Node& node, Node& content, bool horizontal)
    : Graphic(node), horizontal(horizontal), content_(content) {
    blocksPointer = true;
    // The content hangs from the top left corner. Across the axis it keeps its anchors, so it may stretch.
    const Vec2 size = content.size();
    // A pointer to member picks x or y, so that the same lines serve both directions.
    const auto axis = horizontal ? &Vec2::x : &Vec2::y;
    content.pivot.*axis = content.anchorMin.*axis = content.anchorMax.*axis = horizontal ? 0 : 1;
    // With both anchors at one point sizeDelta alone is the length, so the size read before they
    // moved is put back here.
    content.sizeDelta.*axis = size.*axis;
    content.pivot = {0, 1};
    content.anchoredPosition = {};
}

float ScrollView::range() const {
    return std::max(along(content_.size()) - along(content_.parent()->size()), 0.F);
}

float ScrollView::visibleFraction() const {
    // Content of 1000 in a view of 400 has a range of 600, which gives 1 - 600 / 1000 = 0.4.
    return range() > 0 ? 1 - range() / along(content_.size()) : 1;
}

void ScrollView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.F, range());
    // A clamped offset means that an end was reached, so the glide stops there.
    if (offset_ != offset) velocity_ = 0;
    content_.anchoredPosition = horizontal ? Vec2{-offset_, 0} : Vec2{0, offset_};
}

void ScrollView::scrollIntoView(const Node& target) {
    arrangeAncestors(target);
    const Rect view = content_.parent()->worldRect();
    const Rect wanted = target.worldRect();
    const float before = horizontal ? view.min.x - wanted.min.x : wanted.max.y - view.max.y;
    const float beyond = horizontal ? wanted.max.x - view.max.x : view.min.y - wanted.min.y;
    velocity_ = 0;
    // A target 30 below the view scrolls on by 30. If it sticks out on both sides, its start wins.
    scrollTo(offset_ + (before > 0 ? -before : std::max(beyond, 0.F)));
}

void ScrollView::onFrame(float delta) {
    if (isDragging_) {
        // Each frame adds only 30% of the newest speed, so one uneven frame does not decide the
        // glide. A delta of zero is kept out of the division.
        if (delta > 0) velocity_ = std::lerp(velocity_, (offset_ - lastFrameOffset_) / delta, 0.3F);
    } else if (offset_ != 0 || velocity_ != 0) {
        // Raising to the power of delta makes the decay the same at any frame rate.
        velocity_ = std::abs(velocity_) < RestingSpeed ? 0 : velocity_ * std::pow(Glide, delta);
        // A list away from its start comes here even at rest, so that it is clamped again if its
        // content shrinks.
        scrollTo(offset_ + velocity_ * delta);
    }
    lastFrameOffset_ = offset_;
}

void ScrollView::onDragBegin(const PointerEvent&) {
    isDragging_ = true;
    velocity_ = 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    // The content follows the pointer: a drag upwards by 10 raises a vertical offset by 10.
    scrollTo(offset_ + (horizontal ? -event.delta.x : event.delta.y));
}

void ScrollView::onDragEnd(const PointerEvent&) {
    isDragging_ = false;
}

void ScrollView::onWheel(float notches) {
    velocity_ = 0;
    scrollTo(offset_ - notches * WheelStep);
}

void ScrollThumb::arrange() {
    const auto* view = node().getInParents<ScrollView>();
    if (!view || node().children().empty()) return;
    Node& thumb = *node().children().front();
    // A thumb left active has a range above zero, which the division below relies on.
    thumb.setActive(view->range() > 0 && !holdsAllCells(*view));
    if (!thumb.isActive()) return;

    const float length = std::max(view->visibleFraction(), 0.08F);
    // With a length of 0.4 and the list halfway, start is 0.3 and the thumb spans 0.3 to 0.7.
    // Vertical anchors count from the bottom, so there the span is mirrored.
    const float start = view->offset() / view->range() * (1 - length);
    thumb.anchorMin = view->horizontal ? Vec2{start, 0} : Vec2{1, 1 - start - length};
    thumb.anchorMax = view->horizontal ? Vec2{start + length, 0} : Vec2{1, 1 - start};
    thumb.sizeDelta = view->horizontal ? Vec2{0, ThumbWidth} : Vec2{ThumbWidth, 0};
    thumb.anchoredPosition = view->horizontal ? Vec2{0, -ThumbGap} : Vec2{ThumbGap, 0};
}

}  // namespace wren
