// Keeps its node as wide as the words of the text beside it, so that a picture behind them hugs them.
#pragma once

#include "engine/graphic.h"

namespace wren {

class TextPlate : public Arranger {
public:
    // `margin` is the room on either side of the words.
    TextPlate(Node& node, float margin) : Arranger(node), margin_(margin) {}

    void arrange() override;

private:
    float margin_;
};

}  // namespace wren
