// Plays what the audio sources ask for. Without a sound device it does nothing.
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/audio.h"
#include "engine/render/sdl_handles.h"

namespace wren {

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    ~Speaker();

    void update();

private:
    void play(AudioSource& source);

    // The device is opened for the first sound, so that the title does not wait for it.
    bool hasTriedToOpen_ = false;
    bool isOpen_ = false;
    Handle<AudioSource> musicSource_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
};

}  // namespace wren
