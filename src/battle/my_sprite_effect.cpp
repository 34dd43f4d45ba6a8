/*
 * Moves a sprite through a list of frames by the clock. The Play methods set flags and a position,
 * onFrame gathers time until a step is due, and show is where the renderer's sprite changes.
 * Normal playing is tested before death playing, so PlayDeath clears IsPlaying to let its own list
 * run.
 */
#include "battle/my_sprite_effect.h"

#include <utility>

namespace wren {
namespace {

bool isStepDue(float& timer, float delta, float framesPerSecond) {
    timer += delta;
    if (timer <= 1 / framesPerSecond) return false;
    timer = 0;
    return true;
}

}  // namespace

MySpriteEffect* MySpriteEffect::of(Node& object) {
    const Node* picture = object.find("Img");
    return picture ? picture->get<MySpriteEffect>() : nullptr;
}

void MySpriteEffect::Play() {
    IsDeathPlaying = false;
    IsPlaying = Foward = true;
    mCurFrame = 0;
}

void MySpriteEffect::Rewind() {
    Play();
    show(SpriteFrames, 0);
}

void MySpriteEffect::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void MySpriteEffect::Stop() {
    IsPlaying = false;
    mCurFrame = 0;
    show(SpriteFrames, 0);
}

void MySpriteEffect::PlayDeath() {
    IsDeathPlaying = true;
    IsPlaying = false;
    mDeathCurFrame = 0;
}

void MySpriteEffect::onFrame(float delta) {
    if (IsPlaying && FrameCount() > 0) {
        if (isStepDue(mDelta, delta, FPS)) step();
    } else if (IsDeathPlaying && DeathFrameCount() > 0) {
        if (isStepDue(mDeathDelta, delta, DeathFPS)) show(DeathSpriteFrames, ++mDeathCurFrame);
    }
}

// Without Loop the index runs one past the end, show refuses it, and playing stops with the last
// picture still up.
void MySpriteEffect::step() {
    mCurFrame += Foward ? 1 : -1;
    if (Loop && mCurFrame >= FrameCount()) mCurFrame = 0;
    if (Loop && mCurFrame < 0) mCurFrame = FrameCount() - 1;
    IsPlaying = show(SpriteFrames, mCurFrame);
}

bool MySpriteEffect::show(const Frames& frames, int index) {
    if (index < 0 || std::cmp_greater_equal(index, frames.size())) return false;
    renderer.sprite = frames[index];
    return true;
}

}  // namespace wren
