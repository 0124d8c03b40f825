#pragma once
// Knuth's subtractive pseudo-random generator with fixed parameters. Its sequence for a given
// seed is the same on every machine, which the dial relies on: a level's letters come out in
// the same order on every device and every play.
#include <array>
#include <cstdint>

namespace Tindrel::Components {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // The next value in [0, 2^31 - 1).
    std::int32_t NextValue();
    // The next value divided by the modulus: a double in [0, 1).
    double Sample();
    // lo + floor(Sample() * (hi - lo)): a draw in [lo, hi) for lo < hi; lo when hi <= lo.
    std::int32_t Next(std::int32_t lo, std::int32_t hi);

    static constexpr std::int32_t Modulus = 2147483647;

private:
    std::array<std::int32_t, 56> _table{};
    int _first = 0;
    int _second = 21;
};

}  // namespace Tindrel::Components
