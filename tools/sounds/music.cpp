/*
 * Turns a written score into one stereo sound that can be looped. For each bar, composeMusic sends
 * the accompaniment and then the melody through a single Zither, which plucks a string once for
 * each pitch and touch and mixes it into the shared Sound at every beat that needs it. Time is
 * counted in beats until the moment of mixing. The reverb comes before the drones, so only the
 * plucked notes echo, and the scaling comes last because it measures the finished sum.
 */
#include "sounds/music.h"

#include <cmath>
#include <map>

#include "sounds/instruments.h"

namespace wren {
namespace {

// 72 beats a minute: a beat lasts 0.833 seconds, a bar 3.33 and the twenty bars about 66.7.
constexpr double BeatSeconds = 60.0 / 72;
constexpr int BeatsInBar = 4;

// F is F sharp throughout.
// clang-format off
enum Pitch {
    // These are MIDI note numbers, one a semitone, so an interval can simply be added to a pitch.
    D2 = 38, A2 = 45, B2 = 47, D3 = 50, E3 = 52, A3 = 57, B3 = 59,
    D4 = 62, E4 = 64, F4 = 66, A4 = 69, B4 = 71, D5 = 74, E5 = 76, F5 = 78, A5 = 81, B5 = 83, D6 = 86,
};
// clang-format on
using enum Touch;

struct Note {
    int pitch;
    double beats;
    Touch touch = Plain;
};

// The beats of a melody must add up to BeatsInBar. Nothing checks this: a longer melody would run
// into the next bar, a shorter one would leave a gap.
struct Bar {
    int bass;
    float volume;
    std::vector<Note> melody;
};

const Bar Score[] = {
    // The question.
    {D3, 0.85F, {{F4, 1}, {A4, 0.5}, {B4, 0.5}, {A4, 2, Vibrato}}},
    {B2, 0.9F, {{B4, 1, Slide}, {D5, 0.5}, {B4, 0.5}, {A4, 1}, {F4, 1}}},
    {E3, 0.85F, {{E4, 1.5, Vibrato}, {F4, 0.5}, {A4, 1}, {F4, 0.5}, {E4, 0.5}}},
    {A2, 0.75F, {{D4, 0.5}, {B3, 0.5}, {E4, 3, Vibrato}}},
    // The answer.
    {D3, 0.85F, {{F4, 1}, {A4, 0.5}, {B4, 0.5}, {A4, 2, Vibrato}}},
    {B2, 0.95F, {{B4, 1, Slide}, {D5, 0.5}, {E5, 0.5}, {D5, 1}, {B4, 1}}},
    {A2, 0.85F, {{A4, 1.5, Vibrato}, {B4, 0.5}, {F4, 1, Slide}, {E4, 1}}},
    {D3, 0.75F, {{D4, 3, Vibrato}, {E4, 1.0 / 3, Soft}, {F4, 1.0 / 3, Soft}, {A4, 1.0 / 3, Soft}}},
    // The climb.
    {B2, 1, {{B4, 1.5, Vibrato}, {D5, 0.5}, {F5, 2, Slide}}},
    {E3, 1, {{E5, 1}, {F5, 0.5}, {E5, 0.5}, {D5, 1}, {B4, 1}}},
    {B2, 0.95F, {{D5, 1.5, Vibrato}, {E5, 0.5}, {B4, 1}, {A4, 0.5}, {F4, 0.5}}},
    {A2, 0.85F, {{A4, 3, Vibrato}, {B4, 0.5, Soft}, {A4, 0.5, Soft}}},
    // The way home.
    {D3, 0.9F, {{F4, 1}, {A4, 0.5}, {B4, 0.5}, {D5, 2, Vibrato}}},
    {B2, 0.85F, {{B4, 1.5, Slide}, {A4, 0.5}, {F4, 1}, {A4, 1}}},
    {E3, 0.8F, {{E4, 1.5, Vibrato}, {F4, 0.5}, {E4, 1}, {B3, 1}}},
    {D3, 0.75F, {{D4, 4, Vibrato}}},
    // An echo from far off.
    {D3, 0.55F, {{F5, 1, Soft}, {A5, 0.5, Soft}, {B5, 0.5, Soft}, {D6, 2, Soft}}},
    {B2, 0.5F, {{B5, 1.5, Soft}, {A5, 0.5, Soft}, {F5, 2, Soft}}},
    {E3, 0.55F, {{E5, 1.5, Soft}, {D5, 0.5, Soft}, {B4, 2, Soft}}},
    {A2, 0.65F, {{A4, 3, Vibrato}, {A3, 0.25, Soft}, {B3, 0.25, Soft}, {D4, 0.25, Soft}, {E4, 0.25, Soft}}},
};

// The left hand's open chord under every bar: semitones above the bass, and when.
constexpr struct {
    // Over D3, which is 50, the intervals 0, 7 and 12 give 50, 57 and 62: D3, A3 and D4.
    int interval;
    double beat;
    float volume;
} Accompaniment[] = {{0, 0, 0.6F}, {7, 0.5, 0.3F}, {12, 1, 0.32F}, {7, 2.5, 0.24F}, {12, 3, 0.2F}};

// Holds a reference to the sound, which must therefore outlive it.
class Zither {
public:
    explicit Zither(Sound& sound) : sound_(sound) {}

    void play(int pitch, Touch touch, double beat, float volume) {
        // For a new pair the map adds an empty voice, so empty means not plucked yet.
        Samples& voice = voices_[{pitch, touch}];
        if (voice.empty()) voice = pluck(pitch, touch);
        // No hand is as even as a clock. The low strings lie to the left.
        const double waver = std::sin(beat * 12.7 + pitch);
        // D4 sits in the middle. The lowest string, A2, gets -17 / 45 = -0.38 and the highest, D6,
        // 24 / 45 = 0.53, well within the range from -1 to 1.
        const float pan = static_cast<float>(pitch - D4) / 45;
        // The waver lies between -1 and 1, so a note comes 0 to 16 milliseconds late and never
        // early; a negative start could not be turned into a sample index. It depends only on beat
        // and pitch, so every build gives the same music.
        sound_.mix(voice, beat * BeatSeconds + 0.008 * (1 + waver), volume * static_cast<float>(1 + 0.07 * waver), pan);
    }

private:
    Sound& sound_;
    std::map<std::pair<int, Touch>, Samples> voices_;
};

}  // namespace

Sound composeMusic() {
    Sound sound(std::size(Score) * BeatsInBar * BeatSeconds);
    Zither zither(sound);
    double barStart = 0;
    for (const Bar& bar : Score) {
        for (const auto& note : Accompaniment)
            zither.play(bar.bass + note.interval, Soft, barStart + note.beat, bar.volume * note.volume);
        double beat = barStart;
        for (const Note& note : bar.melody) {
            // Notes shorter than a beat are played at three quarters of the bar's volume.
            zither.play(note.pitch, note.touch, beat, bar.volume * (note.beats < 1 ? 0.75F : 1));
            beat += note.beats;
        }
        barStart += BeatsInBar;
    }
    sound.addReverb(0.45F);

    sound.mix(drone(D2, sound.length(), 5), 0, 0.06F);
    sound.mix(drone(D3, sound.length(), 7), 0, 0.03F, -0.5F);
    sound.mix(drone(A3, sound.length(), 4), 0, 0.02F, 0.5F);
    sound.scaleToPeak(0.6F);
    return sound;
}

}  // namespace wren
