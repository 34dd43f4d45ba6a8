// Writes the game's sounds into a folder. The build runs it.
#include <cstdio>
#include <exception>

#include "sounds/instruments.h"
#include "sounds/music.h"

namespace {

wren::Sound makeClick() {
    // Makes the button knock from a single wood-block voice.
    const wren::Samples knock = wren::woodBlock();
    // The ring is exactly as long as the knock, so mixing from 0 goes round once and no tail lands
    // on the start.
    wren::Sound click(static_cast<double>(knock.size()) / wren::SampleRate);
    click.mix(knock, 0, 1);
    click.scaleToPeak(0.5F);
    return click;
}

}  // namespace

int main(int count, char** arguments) {
    // Wrong use exits with 2, a failure while making or writing with 1.
    if (count != 2) {
        std::fputs("usage: make-sounds FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::string folder = arguments[1];
        wren::composeMusic().writeWav(folder + "/music.wav");
        makeClick().writeWav(folder + "/click.wav");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
