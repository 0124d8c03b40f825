#pragma once
// The general random source: a seedable generator object (no process-wide state), owned by the
// composition root and handed to whatever draws random numbers. Its sequence for a given seed is
// the same on every platform (the engine is fully specified and the ranges are computed here,
// not by the standard library's distributions), so seeded tests are reproducible.
#include <cstdint>
#include <random>

namespace Platform::Core {

class Random {
public:
    // Seeded from the operating system's entropy source: every run differs.
    Random();
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform integer with min <= n < max (max exclusive); min when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max], both ends included (the ends may be given in either order).
    float Range(float min, float max);

private:
    std::uint64_t NextBelow(std::uint64_t bound);  // uniform in [0, bound), bound > 0

    std::mt19937_64 _engine;
};

}  // namespace Platform::Core
