/*
 * Wraps the standard library's 64-bit Mersenne Twister as a RandomSource, with a seed that the
 * caller chooses.
 */
#include "platform/random_source.h"

#include <random>

namespace wren {
namespace {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

    std::int64_t range(std::int64_t low, std::int64_t high) override {
        // The distribution includes both of its ends, hence `high - 1`. An empty range uses up no
        // draw.
        return high <= low ? low : std::uniform_int_distribution<std::int64_t>(low, high - 1)(generator_);
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace

std::unique_ptr<RandomSource> makeSeededRandom(std::uint64_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

std::uint64_t entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace wren
