// Shows a node's active children, all of one size, in centred rows. One that is alone is shown larger.
#pragma once

#include "engine/graphic.h"

namespace wren {

class Showcase : public Arranger {
public:
    using Arranger::Arranger;

    // How many children each row holds, from the top. The pattern repeats; every number is at least 1.
    std::vector<int> rowLengths{1};
    Vec2 gap;
    float loneScale = 1;

    void arrange() override;
};

}  // namespace wren
