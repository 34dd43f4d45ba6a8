// The one source of the game's random numbers.
#pragma once

#include <cstdint>
#include <memory>

namespace wren {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform from `low` up to but not including `high`; `low` when the range is empty.
    virtual std::int64_t range(std::int64_t low, std::int64_t high) = 0;
};

// The same seed gives the same draws.
std::unique_ptr<RandomSource> makeSeededRandom(std::uint64_t seed);
// 64 bits from the operating system.
std::uint64_t entropy();

}  // namespace wren
