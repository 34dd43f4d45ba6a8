/*
 * Builds a stereo sound in two ring buffers of equal length, one for each ear, and saves it as a
 * WAV file. Voices are added up in floating point, so the sum may pass 1 along the way. The reverb
 * reads whatever has been mixed so far and adds its echoes to the same buffers. Scaling has to
 * come after all mixing and before writing, because writing turns samples into 16-bit numbers
 * without limiting them.
 */
#include "sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace wren {
namespace {

// A ring of past samples. A line serves either as a wall or as a diffuser, and each call moves it
// on by one sample.
class DelayLine {
public:
    explicit DelayLine(size_t length) : line_(length) {}

    // One wall of the hall: an echo that repeats, duller each time.
    float echo(float input) {
        // Moves 55% of the way towards the oldest sample, which evens out quick changes and so
        // takes off the treble. Feeding back 0.9, less than 1, makes the echoes die away.
        dulled_ += 0.55F * (line_[at_] - dulled_);
        return exchange(input + 0.9F * dulled_);
    }
    // An all-pass filter, which smears single echoes into a wash.
    float diffuse(float input) {
        // The same factor, 0.5, must be used here and below with the opposite sign, or some
        // pitches would come out louder than others.
        const float stored = input + 0.5F * line_[at_];
        return exchange(stored) - 0.5F * stored;
    }

private:
    // Puts the value in and returns the one stored a full length of calls ago.
    float exchange(float value) {
        std::swap(value, line_[at_]);
        if (++at_ == line_.size()) at_ = 0;
        return value;
    }

    Samples line_;
    size_t at_ = 0;
    float dulled_ = 0;
};

// `spread` lengthens every delay, so that the two ears hear different halls.
Samples reverbOf(const Samples& dry, size_t spread) {
    std::vector<DelayLine> walls;
    std::vector<DelayLine> diffusers;
    // The delays run from 1531 samples, about 35 milliseconds, to 2459, about 56. They all differ,
    // so that the echoes don't pile up on one beat.
    for (const size_t length : {1531, 1699, 1877, 2053, 2251, 2459}) walls.emplace_back(length + spread);
    for (const size_t length : {601, 421, 263}) diffusers.emplace_back(length + spread);

    // The second lap starts with the hall still ringing from the end of the first.
    Samples wet(dry.size());
    // The lines keep their contents between laps, and the second lap overwrites all that the first
    // wrote to `wet`.
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < dry.size(); ++i) {
            float sum = 0;
            for (DelayLine& wall : walls) sum += wall.echo(dry[i]);
            for (DelayLine& diffuser : diffusers) sum = diffuser.diffuse(sum);
            wet[i] = sum / static_cast<float>(walls.size());
        }
    return wet;
}

// Lowest byte first: 44100 is AC44 in hexadecimal, so in four bytes it becomes 44 AC 00 00.
void appendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

Sound::Sound(double seconds) {
    channels_.fill(Samples(samplesIn(seconds)));
}

void Sound::mix(std::span<const float> voice, double startSeconds, float volume, float pan) {
    // Maps pan to an angle from 0 to a quarter turn. The squares of cosine and sine add up to 1,
    // so a voice keeps its power wherever it lies; in the middle each ear gets 0.707 of the
    // volume.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float left = volume * std::cos(angle);
    const float right = volume * std::sin(angle);
    // A start past the end wraps round, and a voice longer than the ring goes on over its own
    // beginning. The length must not be zero.
    size_t at = samplesIn(startSeconds) % length();
    for (const float sample : voice) {
        channels_[0][at] += left * sample;
        channels_[1][at] += right * sample;
        if (++at == length()) at = 0;
    }
}

void Sound::addReverb(float volume) {
    size_t spread = 0;
    for (Samples& channel : channels_) {
        // Made in full before the channel changes, because reverbOf reads the channel twice.
        const Samples wet = reverbOf(channel, spread);
        for (size_t i = 0; i < length(); ++i) channel[i] += volume * wet[i];
        // 37 samples are 0.8 milliseconds. The left ear has no spread.
        spread += 37;
    }
}

// Both channels get the same factor, taken from the louder of them, so the balance between the
// ears stays.
void Sound::scaleToPeak(float peak) {
    float loudest = 0;
    for (const Samples& channel : channels_)
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    for (Samples& channel : channels_)
        for (float& sample : channel) sample *= peak / loudest;
}

void Sound::writeWav(const std::string& path) const {
    // Two channels of two bytes each.
    constexpr size_t FrameSize = 4;
    std::string bytes;
    const auto number = [&bytes](size_t value, int size) { appendLittleEndian(bytes, value, size); };
    const auto chunk = [&](const char* tag, size_t size) {
        bytes += tag;
        number(size, 4);
    };

    // A RIFF size leaves out its own first 8 bytes, so of the 44-byte header 36 count.
    chunk("RIFF", 36 + length() * FrameSize);
    // The form type WAVE has no size of its own, so it shares a tag with the format chunk, whose
    // 16 bytes follow.
    chunk("WAVEfmt ", 16);
    number(1, 2);  // PCM
    number(channels_.size(), 2);
    number(SampleRate, 4);
    number(SampleRate * FrameSize, 4);
    number(FrameSize, 2);
    number(16, 2);  // bits a sample
    chunk("data", length() * FrameSize);
    for (size_t i = 0; i < length(); ++i)
        for (const Samples& channel : channels_) number(static_cast<size_t>(std::lround(channel[i] * INT16_MAX)), 2);

    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test catches errors that only show when the buffer goes to disk.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace wren
