// Flips the image on its node through a list of frames, or through a second list for its end.
#pragma once

#include "engine/widgets/image.h"

namespace wren {

class MySpriteEffect : public Component {
public:
    using Frames = std::vector<const Sprite*>;

    MySpriteEffect(Node& node, Image& renderer) : Component(node), renderer(renderer) {}

    // The one on the object's child "Img", if there is one.
    static MySpriteEffect* of(Node& object);

    float FPS = 5;
    Frames SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool Loop = false;
    float DeathFPS = 5;
    Frames DeathSpriteFrames;
    bool IsDeathPlaying = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    int DeathFrameCount() const { return static_cast<int>(DeathSpriteFrames.size()); }

    void Init(bool isLoop) { Loop = isLoop; }
    // From the start, but whatever is shown stays until the first step.
    void Play();
    // From the start, which is shown at once: an object from the pool still has the last frame of its last use.
    void Rewind();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void PlayDeath();

    void onFrame(float delta) override;

private:
    void step();
    // False, and no change, for an index outside the list.
    bool show(const Frames& frames, int index);

    Image& renderer;
    int mCurFrame = 0;
    float mDelta = 0;
    int mDeathCurFrame = 0;
    float mDeathDelta = 0;
};

}  // namespace wren
