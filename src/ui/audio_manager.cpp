/*
 * Sets up the click sound on its own node and mutes or restores the music, whose source sits on
 * the scene's GameLaunch node.
 */
#include "ui/audio_manager.h"

#include "util/logger.h"

namespace wren {

void AudioManager::Init() {
    Logger::Log("AudioManager init");
    AudioSource& audioSource = node().get<AudioSource>() ? *node().get<AudioSource>() : node().add<AudioSource>();
    audioSource.setClip("Audio/click");
    audioSource.loop = false;
    audioSource.volume = 0.3F;

    if (const Node* launch = engine().scene().find("GameLaunch")) bgmAudioSource = launch->get<AudioSource>();
    // Remembered for OpenBGM, so it must be read before CloseBGM sets the volume to 0.
    if (bgmAudioSource) bgmVolume = bgmAudioSource->volume;
}

void AudioManager::CloseBGM() {
    if (bgmAudioSource) bgmAudioSource->volume = 0;
}

void AudioManager::OpenBGM() {
    if (bgmAudioSource) bgmAudioSource->volume = bgmVolume;
}

}  // namespace wren
