/*
 * Sets its node's width to that of the laid-out text plus a margin on each side, and keeps the
 * height.
 */
#include "engine/widgets/text_plate.h"

#include "engine/widgets/text.h"

namespace wren {

void TextPlate::arrange() {
    if (Text* text = node().parent() ? node().parent()->getInChildren<Text>() : nullptr)
        node().setSize({text->layout().size.x + 2 * margin_, node().size().y});
}

}  // namespace wren
