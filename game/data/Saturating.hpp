#pragma once
// Arithmetic for the stored counters of the player record: results stop at the ends of the
// 32-bit range instead of wrapping. A stored value may sit at a limit (damage, an edited store,
// a very long life), and one more step must neither turn it negative nor be undefined.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Lantrove::Data::Player {

constexpr std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// value + delta, held inside the 32-bit range.
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t delta) {
    // delta is at most 2^63 - 1 in size; clamp it first so the 64-bit sum cannot overflow.
    const std::int64_t step = std::clamp<std::int64_t>(delta, -(std::int64_t{1} << 33), std::int64_t{1} << 33);
    return ClampToInt32(static_cast<std::int64_t>(value) + step);
}

}  // namespace Lantrove::Data::Player
