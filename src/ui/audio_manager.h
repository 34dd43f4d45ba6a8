// The game's two audio sources: the music on the boot object, and the click.
#pragma once

#include "core/singleton.h"
#include "engine/audio.h"

namespace wren {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* Name = "AudioManager";
    using MonoSingleton::MonoSingleton;

    void Init() override;

    // Buttons are silent: the click is loaded, and every press asks for it, but it is not played.
    void PlayClick() {}
    void CloseBGM();
    // Back to the volume that the scene gave it.
    void OpenBGM();

private:
    Handle<AudioSource> bgmAudioSource;
    float bgmVolume = 1;
};

}  // namespace wren
