#pragma once
// The frame's clocks. `time`/`deltaTime` are scaled and stand still while the application is
// paused (the game clock); the unscaled pair always follows the host's clock.
#include <cstdint>

namespace Platform::Engine {

struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

}  // namespace Platform::Engine
