/*
 * Computes instrument voices as plain samples, without recordings. The pluck and the wood block
 * list the modes of a struck body, let ring() add up their fading sines and smooth the edges with
 * withRamps(). The drone is computed directly instead, since it must loop without a seam and
 * therefore neither fades nor gets ramps.
 */
#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wren {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

// Twelve semitones double the frequency: pitch 69 gives 440, 81 gives 880 and 57 gives 220.
double hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

// One way in which a body rings: a sine that dies away.
struct Mode {
    double frequency;
    double volume;
    // The seconds in which it falls to 1/e.
    double decay;
};

// `bendAt` gives the semitones by which the whole body is bent, by the second.
Samples ring(std::span<const Mode> modes, double seconds, auto bendAt) {
    // The bend is read once for each block, which spares an exp2, a sine and a cosine for every
    // sample.
    constexpr size_t Block = 128;
    Samples voice(samplesIn(seconds));
    for (const Mode& mode : modes) {
        // The factor for one sample: after decay * SampleRate samples the product has reached 1/e.
        const double fade = std::exp(-1 / (mode.decay * SampleRate));
        // Each mode is a point that circles the origin while it shrinks, and y is its sine.
        // Starting on the x axis lets the sound begin at zero.
        double x = mode.volume;
        double y = 0;
        // The distance from the origin is the loudness left, wherever the wave stands, so a mode
        // is dropped only once it has truly faded.
        for (size_t start = 0; start < voice.size() && std::hypot(x, y) > 1e-4; start += Block) {
            const double bend = std::exp2(bendAt(static_cast<double>(start) / SampleRate) / 12);
            const double angle = Tau * mode.frequency * bend / SampleRate;
            const double cosine = fade * std::cos(angle);
            const double sine = fade * std::sin(angle);
            for (size_t i = start; i < std::min(start + Block, voice.size()); ++i) {
                voice[i] += static_cast<float>(y);
                // The new y still needs the old x, hence the temporary.
                const double turned = x * cosine - y * sine;
                y = x * sine + y * cosine;
                x = turned;
            }
        }
    }
    return voice;
}

// Either edge of a voice would click without its ramp.
Samples withRamps(Samples voice, double attackSeconds) {
    const size_t attack = samplesIn(attackSeconds);
    // The last third fades out. Counted from the back, the final sample is multiplied by 0. The
    // attack must not be longer than the voice.
    const size_t release = voice.size() / 3;
    for (size_t i = 0; i < attack; ++i) voice[i] *= static_cast<float>(i) / static_cast<float>(attack);
    for (size_t i = 0; i < release; ++i) voice.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(release);
    return voice;
}

// Rises from 0 to 1 and is level at both ends, so a bend neither starts nor stops with a jerk.
// Halfway it gives 0.25 * 2 = 0.5. The two limits must differ.
double easeIn(double time, double from, double to) {
    const double part = std::clamp((time - from) / (to - from), 0.0, 1.0);
    return part * part * (3 - 2 * part);
}

}  // namespace

Samples pluck(int pitch, Touch touch) {
    constexpr double PluckPoint = 0.14;
    constexpr double Stiffness = 0.00006;
    const bool isSoft = touch == Touch::Soft;
    const double frequency = hertz(pitch);
    // Lower strings ring longer: 1.1 seconds at 330 hertz, about 1.45 at 165.
    const double sustain = 1.1 * std::pow(330 / frequency, 0.4);

    std::vector<Mode> modes;
    // Partials stop at 8000 hertz, so a string of 880 has nine, the last near 7920. Stiffness
    // pushes the higher ones slightly sharp. The sine weakens those that hardly move at the pluck
    // point: for the seventh it is only about 0.06. A soft touch makes volume fall faster with n.
    for (double n = 1; n <= 14 && n * frequency < 8000; ++n)
        modes.push_back({n * frequency * std::sqrt(1 + Stiffness * n * n),
                         std::sin(Tau / 2 * PluckPoint * n) / std::pow(n, isSoft ? 2.2 : 1.45),
                         sustain / (1 + 0.3 * std::pow(n - 1, 1.3))});
    // A string also swings sideways, a hair out of tune, which makes a long note bloom.
    modes.push_back({frequency * 1.0012, 0.09, sustain * 1.5});

    const auto bendAt = [touch](double time) {
        // Starts two semitones low and reaches the pitch after 0.26 seconds. The vibrato below
        // swings 0.22 semitones either way and grows in between 0.25 and 0.7 seconds.
        if (touch == Touch::Slide) return 2 * (easeIn(time, 0.08, 0.26) - 1);
        return touch == Touch::Vibrato ? 0.22 * easeIn(time, 0.25, 0.7) * std::sin(Tau * 4.8 * time) : 0;
    };
    // After four times its decay the fundamental is down to about 2 percent, so little is cut off.
    return withRamps(ring(modes, 4 * sustain, bendAt), isSoft ? 0.006 : 0.002);
}

Samples drone(int pitch, size_t length, int swells) {
    // Rounded to whole cycles so that the end meets the start: 275.4 become 275, a shift in pitch
    // that shrinks with length. The swells are whole for the same reason.
    const double cycles = std::round(hertz(pitch) * static_cast<double>(length) / SampleRate);
    Samples voice(length);
    for (size_t i = 0; i < length; ++i) {
        const double turn = Tau * static_cast<double>(i) / static_cast<double>(length);
        const double wave = std::sin(cycles * turn);
        // The cubic term flattens the peaks to 0.7 and adds an overtone. The swell moves the
        // volume between 0.4 and 1, starting at its loudest.
        voice[i] = static_cast<float>((wave - 0.3 * wave * wave * wave) * (0.7 + 0.3 * std::cos(swells * turn)));
    }
    return voice;
}

Samples woodBlock() {
    // The frequencies are not multiples of one another and die within hundredths of a second,
    // which gives a knock instead of a note.
    constexpr Mode Modes[] = {{860, 1, 0.016}, {1390, 0.5, 0.010}, {2270, 0.35, 0.006}, {3610, 0.2, 0.003}};
    return withRamps(ring(Modes, 0.12, [](double) { return 0.0; }), 0.0004);
}

}  // namespace wren
