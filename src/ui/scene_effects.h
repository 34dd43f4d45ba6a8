// Small components for layouts: a curtain for scene changes, a spinner, and two that only mark their node.
#pragma once

#include "engine/node.h"

namespace wren {

class UIBaseView;

// Two halves that close from above and below, hold, and are parked off the screen again.
class ChangeSceneAnim : public Component {
public:
    struct Half {
        Node& node;
        float start;
        // In pixels a second, toward the middle.
        float speed;
    };
    static constexpr Vec3 hidePos{5627, 0, 0};

    ChangeSceneAnim(Node& node, Half top, Half bottom) : Component(node), top(top), bottom(bottom) {}

    // The seconds of moving, and of holding after it.
    float anim_interval = 0;
    float end_interval = 0;
    Handle<UIBaseView> mainView;
    int animType = 0;

    void init(UIBaseView& view);
    void startAnim(int type);
    void endAnim();
    void hideAnim();

    void onFirstFrame() override { node().setLocalPosition(hidePos); }
    void onFrame(float delta) override;

private:
    enum class State { Hidden = 1, Moving, Holding };

    void restart(State newState, Vec3 position);

    Half top;
    Half bottom;
    State state = State::Hidden;
    float animTimer = 0;
    float endTimer = 0;
};

// Turns its node about the vertical axis, 100 degrees a second.
class Rotate : public Component {
public:
    using Component::Component;

    void onFirstFrame() override { angle = node().eulerAngles(); }
    void onFrame(float delta) override;

private:
    Vec3 angle;
};

// The canvas keeps its proportions in any window, so there is nothing to fit.
class CameraFit : public Component {
public:
    using Component::Component;

    void FitCamera() {}
};

class test : public Component {
public:
    using Component::Component;
};

}  // namespace wren
