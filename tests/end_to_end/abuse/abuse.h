// What the tests that abuse the game at random share. Each has a short form, and a long one for when ABUSE=long is set.
#pragma once

#include "end_to_end/played_game.h"

namespace wren {

class Abuse : public PlayedGame {
protected:
    static int rounds(int shortForm, int longForm);

    // From 0 up to but not including `count`. ABUSE_SEED picks another sequence.
    size_t pick(size_t count) { return static_cast<size_t>(dice_->range(0, static_cast<std::int64_t>(count))); }
    const auto& pickFrom(const auto& options) { return options.begin()[pick(options.size())]; }

    // Cuts, flips, drops or repeats some bytes.
    std::string mutateBytes(std::string text);
    // Mostly replaces or removes one value somewhere in the tree, and sometimes breaks the text itself.
    std::string mutateJson(const std::string& text);

    // Opens so many views at random, and presses a button on each.
    void lookAround(int viewCount);
    // The buttons of a view that are not hidden.
    static std::vector<Node*> buttonsOf(const std::string& key);
    static void expectNothingNegative();

private:
    static std::uint64_t seed();
    Json mutateValue(const Json& value);

    std::unique_ptr<RandomSource> dice_ = makeSeededRandom(seed());
};

}  // namespace wren
