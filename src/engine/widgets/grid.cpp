/*
 * Lays a node's active children out in equal cells from the top left, and shows a note while a
 * grid has no children.
 */
#include "engine/widgets/grid.h"

#include "engine/widgets/scroll_view.h"

namespace wren {

bool Grid::isHorizontal() const {
    const auto* scrollView = node().getInParents<ScrollView>();
    return scrollView && scrollView->horizontal;
}

Vec2 Grid::cellSize() const {
    const auto count = static_cast<float>(constraintCount);
    const Vec2 room = (node().parent() ? node().parent()->size() : Vec2{}) - padding * 2;
    // The gaps come off before the division: a room of 320 with three cells and a spacing of 10
    // gives 100 each. A negative wanted size asks for this share.
    const Vec2 share = (room - spacing * (count - 1)) * (1 / count);
    return {wantedCellSize.x < 0 ? share.x : wantedCellSize.x, wantedCellSize.y < 0 ? share.y : wantedCellSize.y};
}

void Grid::arrange() {
    const Vec2 cell = cellSize();
    const bool horizontal = isHorizontal();
    int index = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive()) continue;
        const auto [line, place] = std::div(index++, constraintCount);
        const Vec2 steps{static_cast<float>(horizontal ? line : place), static_cast<float>(horizontal ? place : line)};
        const Vec2 corner = padding + (cell + spacing) * steps;
        // Anchored to the top left corner, so the offsets downward are negative.
        child->anchorMin = child->anchorMax = {0, 1};
        child->setOffsets({corner.x, -corner.y - cell.y}, {corner.x + cell.x, -corner.y});
    }
}

void EmptyListNote::arrange() {
    const Grid* grid = node().parent() ? node().parent()->getInChildren<Grid>() : nullptr;
    // Inactive children count here too, unlike in the grid's own arrangement.
    for (const auto& child : node().children()) child->setActive(grid && grid->node().children().empty());
}

}  // namespace wren
