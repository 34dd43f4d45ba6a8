/*
 * Fills a grid with cells and sizes its node so that a scroll view can reach them all.
 * GetLocalPosition turns a slot number into a place in the grid, and reset uses it on the last
 * slot to find the size.
 */
#include "ui/ui_wrap_group.h"

#include "engine/widgets/scroll_view.h"

namespace wren {

void UIWrapGroup::reset(CellList cellList) {
    Node& content = gridGroup.node();
    content.destroyChildren();
    cells_ = std::move(cellList);
    for (const auto& cell : cells_) cell->Init(content);

    // A cell that shares the view's width knows its size only once the rows and columns around it are arranged.
    arrangeAncestors(content);
    const int perLine = gridGroup.constraintCount;
    // Rounds up to whole lines: 7 cells at 3 a line take 3 lines, so the last slot is 8.
    // constraintCount must not be zero.
    const int lastSlot = perLine * ((static_cast<int>(cells_.size()) + perLine - 1) / perLine) - 1;
    const Vec3 last = GetLocalPosition(lastSlot, perLine);
    content.setSize(Vec2{std::abs(last.x), std::abs(last.y)} + gridGroup.cellSize() * 0.5F);
}

void UIWrapGroup::resetSorted(CellList cellList) {
    // Cells that compare equal keep the order in which they were given.
    std::ranges::stable_sort(cellList, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    reset(std::move(cellList));
}

void UIWrapGroup::refresh() const {
    // The loop runs over a copy, because an onRefresh that resets the group would change cells_
    // under it.
    for (const auto& cell : CellList(cells_))
        if (cell->gameObject) cell->onRefresh();
}

void UIWrapGroup::scrollToCell(int index) const {
    const int line = index / gridGroup.constraintCount;
    const Vec2 offset = (gridGroup.cellSize() + gridGroup.spacing) * static_cast<float>(line);
    if (auto* view = gridGroup.node().getInParents<ScrollView>())
        view->scrollTo(view->horizontal ? offset.x : offset.y);
}

Vec3 UIWrapGroup::GetLocalPosition(int alignmentIndex, int constraintCount) const {
    const bool horizontal = gridGroup.isHorizontal();
    const auto [line, place] = std::div(alignmentIndex, constraintCount);
    const Vec2 steps{static_cast<float>(horizontal ? line : place), static_cast<float>(horizontal ? place : line)};
    const Vec2 cell = gridGroup.cellSize();
    return (cell + gridGroup.spacing) * steps + cell * (horizontal ? 0.5F : 1) + gridGroup.padding -
           gridGroup.spacing * 0.5F;
}

}  // namespace wren
