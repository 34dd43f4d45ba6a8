// Gives a node a looping idle motion.
#pragma once

#include "engine/node.h"

namespace wren {

class Animation : public Component {
public:
    using Component::Component;

    // How far the node sways to either side of its place.
    Vec2 sway;
    // The seconds that one loop takes at speed 1.
    float period = 1;
    float speed = 1;

    void onFrame(float delta) override {
        phase_ = std::fmod(phase_ + delta * speed / period, 1.F);
        const Vec2 offset = sway * std::sin(phase_ * 2 * std::numbers::pi_v<float>);
        node().anchoredPosition += offset - offset_;
        offset_ = offset;
    }

private:
    float phase_ = 0;
    Vec2 offset_;
};

}  // namespace wren
