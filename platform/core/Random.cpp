#include "platform/core/Random.hpp"

namespace Platform::Core {

Random::Random() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    _engine.seed(seq);
}

std::uint64_t Random::NextBelow(std::uint64_t bound) {
    // Rejection from the top of the range removes the modulo bias.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do {
        x = _engine();
    } while (x >= limit);
    return x % bound;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable and every step is a float.
    constexpr std::uint64_t Steps = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(_engine() >> 40) / static_cast<double>(Steps));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBelow(span)));
}

float Random::Range(float min, float max) {
    const float t = Value();
    return min + (max - min) * t;
}

}  // namespace Platform::Core
