// Names the widgets of the open views by path, and describes them.
#pragma once

#include <string>

#include "engine/node.h"
#include "platform/json.h"

namespace wren {

// A view's key, or the name of a top node, then names or "#N" for the N-th child. Throws if there is no such widget.
Node& widgetAt(std::string_view path);
// The widget and all below it, hidden ones too.
Json describeTree(const std::string& path);

// Between the screen's coordinates and a picture's, whose y runs downward. It is its own inverse.
inline Vec2 flipY(Vec2 point) {
    return {point.x, CanvasSize.y - point.y};
}

}  // namespace wren
