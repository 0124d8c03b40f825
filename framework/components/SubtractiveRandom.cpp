/*
 * Generates repeatable numbers from a table of 55 values filled from the seed. Each draw subtracts
 * two entries a fixed distance apart and writes the result back, and Next scales that draw to a
 * range.
 */
#include "framework/components/SubtractiveRandom.hpp"

#include <cstdlib>

namespace Tindrel::Components {

namespace {
constexpr std::int32_t SeedConstant = 161803398;
}

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // |INT32_MIN| does not fit; it is taken as the largest value, as the generator's reference does.
    const std::int32_t magnitude = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    std::int32_t m = SeedConstant - magnitude;
    _table[55] = m;
    std::int32_t k = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 fills each slot 1..54 once: 21, 42, 8 and so on.
        const int at = (21 * i) % 55;
        _table[at] = k;
        k = m - k;
        if (k < 0) {
            k += Modulus;
        }
        m = _table[at];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            _table[i] -= _table[1 + (i + 30) % 55];
            if (_table[i] < 0) {
                _table[i] += Modulus;
            }
        }
    }
    _first = 0;
    _second = 21;
}

std::int32_t SubtractiveRandom::NextValue() {
    // Slot 0 is not used, so both indices wrap from 55 to 1.
    if (++_first >= 56) {
        _first = 1;
    }
    if (++_second >= 56) {
        _second = 1;
    }
    std::int32_t value = _table[_first] - _table[_second];
    // Keeps the result below Modulus, so Sample stays under 1 and Next under hi.
    if (value == Modulus) {
        --value;
    }
    if (value < 0) {
        value += Modulus;
    }
    _table[_first] = value;
    return value;
}

double SubtractiveRandom::Sample() { return NextValue() * (1.0 / Modulus); }

std::int32_t SubtractiveRandom::Next(std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) {
        return lo;
    }
    // Widened first, because hi - lo can exceed 32 bits.
    const std::int64_t range = static_cast<std::int64_t>(hi) - lo;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(Sample() * static_cast<double>(range)) + lo);
}

}  // namespace Tindrel::Components
