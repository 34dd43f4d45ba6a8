// A stereo sound in the making. It is a ring: what rings on past its end is heard at its start.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace wren {

constexpr int SampleRate = 44100;
using Samples = std::vector<float>;

size_t samplesIn(double seconds);

class Sound {
public:
    explicit Sound(double seconds);

    size_t length() const { return channels_[0].size(); }
    // `pan` runs from -1, the left, to 1.
    void mix(std::span<const float> voice, double startSeconds, float volume, float pan = 0);
    void addReverb(float volume);
    void scaleToPeak(float peak);
    // As 16-bit PCM. Throws if the file cannot be written.
    void writeWav(const std::string& path) const;

private:
    std::array<Samples, 2> channels_;
};

}  // namespace wren
