/*
 * Deals the active children into rows, then places them around the centre of the node's rectangle.
 * The dealing must finish first, since centring needs the final length of each row and the number
 * of rows.
 */
#include "engine/widgets/showcase.h"

namespace wren {
namespace {

// How many places the one at `index` lies from the middle of a line of `count`.
float fromMiddle(size_t index, size_t count) {
    // In a line of 4 the places are -1.5, -0.5, 0.5 and 1.5.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

}  // namespace

void Showcase::arrange() {
    std::vector<std::vector<Node*>> rows;
    int room = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive()) continue;
        if (room == 0) {
            // With lengths 3 and 2, seven children form rows of 3, 2 and 2.
            room = rowLengths[rows.size() % rowLengths.size()];
            rows.emplace_back();
        }
        rows.back().push_back(child.get());
        --room;
    }

    const float scale = rows.size() == 1 && rows.front().size() == 1 ? loneScale : 1;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            Node& child = *rows[row][column];
            const Vec2 place{fromMiddle(column, rows[row].size()), -fromMiddle(row, rows.size())};
            child.setLocalPosition(node().rect().center() + place * (child.size() + gap));
            // Set every time, so that a child that is no longer alone returns to scale 1.
            child.localScale = {scale, scale, 1};
        }
    }
}

}  // namespace wren
