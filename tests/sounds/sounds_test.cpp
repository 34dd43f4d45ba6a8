/*
 * Reads the shipped WAV files as raw 16-bit samples and holds them to limits on loudness, length
 * and joins. Loading drops the header, and the peak helper turns a run of samples into its largest
 * swing. The loop test lays the end of the music before its start, as a looping player would, and
 * measures that joint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/files.h"
#include "platform/machine.h"

namespace wren {
namespace {

constexpr size_t Channels = 2;
constexpr size_t Second = 44100 * Channels;
using Samples = std::vector<std::int16_t>;

Samples load(const std::string& name) {
    constexpr size_t HeaderSize = 44;
    const std::string bytes = readFile(Machine::shippedAssetFolder() + "/Audio/" + name).value();
    Samples samples((bytes.size() - HeaderSize) / 2);
    std::memcpy(samples.data(), bytes.data() + HeaderSize, samples.size() * 2);
    return samples;
}

int peak(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Negating in int keeps a sample of -32768 from overflowing: it counts as 32768. The samples
    // must not be empty.
    return std::max<int>(-low, high);
}

TEST(Sounds, AreLoudEnoughAndNeverClip) {
    for (const char* name : {"music.wav", "click.wav"}) {
        const int loudest = peak(load(name));
        EXPECT_GT(loudest, INT16_MAX / 4) << name;
        EXPECT_LT(loudest, INT16_MAX * 0.9) << name;
    }
}

TEST(Sounds, TheMusicLoopsWithoutASeam) {
    const Samples music = load("music.wav");
    EXPECT_NEAR(static_cast<double>(music.size()) / Second, 60, 10);

    // 88200 / 200 * 2 is 882 samples, or 441 for each channel.
    constexpr std::ptrdiff_t Side = Second / 200 * Channels;
    Samples joint(music.end() - Side, music.end());
    joint.insert(joint.end(), music.begin(), music.begin() + Side);
    // A click is a sudden bend in the wave.
    const auto bendAt = [&](size_t i) { return std::abs(joint[i - Channels] - 2 * joint[i] + joint[i + Channels]); };
    int usualBend = 0;
    // Stops at 879, whose right neighbour is 881, so that the yardstick comes from the ending
    // alone.
    for (size_t i = Channels; i < Side - Channels; ++i) usualBend = std::max(usualBend, bendAt(i));
    // Samples 880 to 883 are those whose neighbours lie across the joint, two for each channel.
    for (size_t i = Side - Channels; i < Side + Channels; ++i) EXPECT_LE(bendAt(i), usualBend + 2);

    EXPECT_GT(peak(std::span(joint).first(Side)), peak(music) / 20) << "it must not fall silent to hide the seam";
}

TEST(Sounds, TheClickIsShortAndEndsInSilence) {
    const Samples click = load("click.wav");
    EXPECT_LT(click.size(), Second / 5);
    EXPECT_LT(peak(std::span(click).last(100)), 10);
}

}  // namespace
}  // namespace wren
