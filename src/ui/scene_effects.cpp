/*
 * Runs the curtain as a small state machine, and turns the spinner. startAnim sets the halves at
 * their start heights, they move for anim_interval seconds and hold for end_interval, and then the
 * whole node is parked off the screen.
 */
#include "ui/scene_effects.h"

#include "ui/ui_base_view.h"

namespace wren {

void ChangeSceneAnim::init(UIBaseView& view) {
    mainView = &view;
}

void ChangeSceneAnim::startAnim(int type) {
    animType = type;
    restart(State::Moving, {});
}

void ChangeSceneAnim::endAnim() {
    endTimer = 0;
    state = State::Holding;
}

void ChangeSceneAnim::hideAnim() {
    restart(State::Hidden, hidePos);
}

void ChangeSceneAnim::restart(State newState, Vec3 position) {
    state = newState;
    animTimer = endTimer = 0;
    node().setLocalPosition(position);
    // The loop copies each Half, but its node is a reference, so the real nodes move.
    for (const Half& half : {top, bottom}) half.node.setLocalPosition({0, half.start, 0});
}

void ChangeSceneAnim::onFrame(float delta) {
    if (state == State::Moving) {
        // The halves still take this frame's whole step after endAnim has changed the state.
        if ((animTimer += delta) >= anim_interval) endAnim();
        top.node.anchoredPosition.y -= top.speed * delta;
        bottom.node.anchoredPosition.y += bottom.speed * delta;
    } else if (state == State::Holding && (endTimer += delta) >= end_interval) {
        hideAnim();
    }
}

void Rotate::onFrame(float delta) {
    // Kept within one turn, or a float would stop taking the small steps after some days.
    angle.y = std::fmod(angle.y + 100 * delta, 360.F);
    node().setEulerAngles(angle);
}

}  // namespace wren
