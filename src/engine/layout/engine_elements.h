// The layout elements that the engine itself provides.
#pragma once

#include "engine/layout/layouts.h"

namespace wren {

class Button;

void addEngineElements(Layouts& layouts);

// The two halves of a button's element, for kinds of button that others add: its picture, then its behaviour.
void buildImage(Node& node, Attributes& attributes);
void configureButton(Button& button, Attributes& attributes);

}  // namespace wren
