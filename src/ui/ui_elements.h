// The layout elements that the view framework adds to the engine's.
#pragma once

#include "engine/node.h"

namespace wren {

class Layouts;

// Marks a button that its layout binds to the view manager, with the key that it opens.
struct OpensView : Component {
    OpensView(Node& node, std::string key) : Component(node), key(std::move(key)) {}

    const std::string key;
};

void addUiElements(Layouts& layouts);

}  // namespace wren
