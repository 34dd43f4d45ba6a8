// A list: builds every cell under a grid, and sizes the grid so that its scroll view reaches the last one.
#pragma once

#include "engine/widgets/grid.h"
#include "ui/wrap_group_cell.h"

namespace wren {

using CellList = std::vector<std::shared_ptr<WrapGroupCell>>;

class UIWrapGroup {
public:
    // Each cell names its own layout.
    UIWrapGroup(Node& parent, std::string_view gridPath) : gridGroup(UIUtil::Find<Grid>(parent, gridPath)) {}

    // Replaces the cells, in the order given.
    void reset(CellList cellList);
    // The same, in the cells' own order.
    void resetSorted(CellList cellList);
    // The same, with one Cell(key, arguments...) for each key of a map.
    template <class Cell>
    void resetFromKeys(const auto& map, auto&&... arguments) {
        CellList cellList;
        for (const auto& entry : map) cellList.push_back(std::make_shared<Cell>(entry.first, arguments...));
        resetSorted(std::move(cellList));
    }
    // The same, with one Cell(row->id, arguments...) for each of a list of table rows.
    template <class Cell>
    void resetFromRows(const auto& rows, auto&&... arguments) {
        CellList cellList;
        for (const auto* row : rows) cellList.push_back(std::make_shared<Cell>(row->id, arguments...));
        resetSorted(std::move(cellList));
    }

    const CellList& cells() const { return cells_; }
    // Calls onRefresh on every cell that has been built.
    void refresh() const;
    // Puts the line of that cell at the start of the view, as far as the list can scroll.
    void scrollToCell(int index) const;

    Vec3 GetLocalPosition(int alignmentIndex, int constraintCount) const;

private:
    Grid& gridGroup;
    CellList cells_;
};

}  // namespace wren
