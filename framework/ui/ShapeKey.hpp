#pragma once
// A 64-bit key (FNV-1a) of the numbers that shape a generated texture, built without allocating.
#include "platform/engine/Math.hpp"

#include <cmath>
#include <cstdint>

namespace Tindrel::UI {

class ShapeKey {
public:
    explicit ShapeKey(std::uint32_t kind) { Add(kind); }
    ShapeKey& Add(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            _hash ^= (v >> (8 * i)) & 0xffu;
            _hash *= 1099511628211ull;
        }
        return *this;
    }
    ShapeKey& Add(int v) { return Add(static_cast<std::uint32_t>(v)); }
    // Quarter pixels are enough to tell shapes apart.
    ShapeKey& Add(float v) { return Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 4)))); }
    ShapeKey& Add(::Platform::Engine::Color c) {
        auto byte = [](float x) {
            return static_cast<std::uint32_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, x)) * 255));
        };
        return Add(byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24);
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 1469598103934665603ull;
};

}  // namespace Tindrel::UI
