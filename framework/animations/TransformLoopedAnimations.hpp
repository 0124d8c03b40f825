#pragma once
// Looped turns and breathing of the own rectangle.
#include "framework/animations/BaseLoopedAnimation.hpp"

namespace Tindrel::Animations {

// Turns by `angle` degrees about the screen axis over `time`, linearly, on top of any other
// rotation; each loop adds the angle again.
class RotationLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float time = 1;
        float angle = 360;
    };
    RotationLoopedAnimation() = default;
    explicit RotationLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
};

// Scales to `scale` and back to 1 (each half of `scaleDuration`, InOutSine); loop.
class ScaleLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float scaleDuration = 1;
        float scale = 0.2f;
    };
    ScaleLoopedAnimation() = default;
    explicit ScaleLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
};

}  // namespace Tindrel::Animations
