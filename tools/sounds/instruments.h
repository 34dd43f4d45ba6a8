// The voices: a zither, a drone and a wood block. A pitch is a MIDI note number.
#pragma once

#include "sounds/sound.h"

namespace wren {

enum class Touch {
    Plain,
    // The left hand rocks the string once the note has sounded.
    Vibrato,
    // Plucked a whole tone lower and pressed up.
    Slide,
    // With the flesh of the finger: few overtones.
    Soft,
};

Samples pluck(int pitch, Touch touch);
// Swells so many times, and its end joins its start.
Samples drone(int pitch, size_t length, int swells);
Samples woodBlock();

}  // namespace wren
