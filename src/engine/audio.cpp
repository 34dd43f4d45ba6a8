/*
 * Registers each source with the engine and turns play calls into requests that are taken once.
 */
#include "engine/audio.h"

#include <utility>

#include "engine/engine.h"

namespace wren {

AudioSource::AudioSource(Node& node) : Component(node) {
    all().emplace_back(this);
}

std::vector<Handle<AudioSource>>& AudioSource::all() {
    return engine().instance<std::vector<Handle<AudioSource>>>();
}

void AudioSource::setClip(std::string_view path) {
    // A clip that is not found clears the earlier one.
    clipFile_ = engine().assets().locate(path, ".wav").value_or("");
}

bool AudioSource::takePlayRequest() {
    return std::exchange(isPlayRequested_, false);
}

}  // namespace wren
