// Gives a node's active children one size and lays them out from its top left corner.
#pragma once

#include "engine/graphic.h"

namespace wren {

// It fills row after row, or column after column inside a horizontal scroll view. It does not size its own node.
class Grid : public Arranger {
public:
    using Arranger::Arranger;

    // Cells to a row, or to a column of a horizontal grid. At least 1.
    int constraintCount = 1;
    // A negative side shares the parent's width or height among the cells of one row or column.
    Vec2 wantedCellSize{100, 100};
    Vec2 spacing;
    // At the left and at the top.
    Vec2 padding;

    bool isHorizontal() const;
    Vec2 cellSize() const;
    void arrange() override;
};

// Shows its node's children only while the grid beside it has no cells.
class EmptyListNote : public Arranger {
public:
    using Arranger::Arranger;

    void arrange() override;
};

}  // namespace wren
