/*
 * Plays looping sources as the single music track and the others as clips on free mixer channels.
 * Each update serves the play requests, then lets the music follow its source's volume. The first
 * request opens the device, and if that fails, later ones end at once without another try.
 */
#include "engine/window/speaker.h"

#include <utility>

namespace wren {
namespace {

int loudnessOf(const AudioSource* source) {
    // A volume of 0.5 gives half of MIX_MAX_VOLUME, and no source gives silence.
    return source ? static_cast<int>(std::clamp(source->volume, 0.F, 1.F) * MIX_MAX_VOLUME) : 0;
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

bool openDevice() {
    // Where there is no sound card, ALSA would fill the log with its search for one.
    using HandlerSetter = int(decltype(&ignoreComplaint));
    if (void* alsa = SDL_LoadObject("libasound.so.2"))
        if (void* setter = SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<HandlerSetter*>(setter)(ignoreComplaint);
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) == 0;
}

}  // namespace

Speaker::~Speaker() {
    // Music and clips must be freed while the mixer is still open.
    music_.reset();
    clips_.clear();
    if (isOpen_) Mix_CloseAudio();
}

void Speaker::update() {
    for (const Handle<AudioSource>& source : AudioSource::all())
        if (source && source->takePlayRequest() && !source->clipFile().empty()) play(*source);
    // Passing -1 only asks for the current volume.
    if (const int loudness = loudnessOf(musicSource_.get()); music_ && Mix_VolumeMusic(-1) != loudness)
        Mix_VolumeMusic(loudness);
}

void Speaker::play(AudioSource& source) {
    if (!std::exchange(hasTriedToOpen_, true)) isOpen_ = openDevice();
    if (!isOpen_) return;

    if (source.loop) {
        musicSource_ = &source;
        // The former track is freed here, which also stops it.
        music_.reset(Mix_LoadMUS(source.clipFile().c_str()));
        Mix_VolumeMusic(loudnessOf(&source));
        if (music_) Mix_PlayMusic(music_.get(), -1);
        return;
    }
    auto& clip = clips_[source.clipFile()];
    // A failed load leaves the entry empty, so the next request tries again.
    if (!clip) clip.reset(Mix_LoadWAV(source.clipFile().c_str()));
    if (!clip) return;
    // The volume belongs to the shared clip, so it also changes for a playback that is still
    // sounding.
    Mix_VolumeChunk(clip.get(), loudnessOf(&source));
    Mix_PlayChannel(-1, clip.get(), 0);
}

}  // namespace wren
