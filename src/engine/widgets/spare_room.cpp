/*
 * Stretches its node from the end of the grid's last cell to the far edge of the view, then shows
 * each child that is no larger than that room.
 */
#include "engine/widgets/spare_room.h"

#include "engine/widgets/grid.h"

namespace wren {

void SpareRoom::arrange() {
    const Grid* grid = node().parent() ? node().parent()->getInChildren<Grid>() : nullptr;
    const bool hasCells = grid && !grid->node().children().empty();
    if (hasCells) {
        const Rect view = node().parent()->worldRect();
        const Rect last = grid->node().children().back()->worldRect();
        if (grid->isHorizontal())
            node().setOffsets({last.max.x - view.min.x, 0}, {});
        else
            node().setOffsets({}, {0, last.min.y - view.max.y});
    }
    // Read after the offsets are set, so that the children are measured against the new room.
    const Vec2 room = node().size();
    for (const auto& child : node().children())
        child->setActive(hasCells && child->size().x <= room.x && child->size().y <= room.y);
}

}  // namespace wren
