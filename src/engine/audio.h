// Sound as the game sees it. The window plays what these sources ask for; without one they are silent.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace wren {

class AudioSource : public Component {
public:
    explicit AudioSource(Node& node);

    // Every source of the running game.
    static std::vector<Handle<AudioSource>>& all();

    float volume = 1;
    // A looping clip is the music, of which one plays at a time.
    bool loop = false;

    // By its asset path, such as "Audio/click".
    void setClip(std::string_view path);
    // Empty without a clip.
    const std::string& clipFile() const { return clipFile_; }

    void play() { isPlayRequested_ = true; }
    // Whether play has been called since the last time this was asked.
    bool takePlayRequest();

private:
    std::string clipFile_;
    bool isPlayRequested_ = false;
};

}  // namespace wren
