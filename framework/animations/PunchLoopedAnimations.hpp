#pragma once
// Looped punches of the own rectangle: position, rotation and scale. Each punch swings away and
// returns exactly to where it started.
#include "framework/animations/BaseLoopedAnimation.hpp"
#include "platform/engine/Math.hpp"

namespace Tindrel::Animations {

// Wait, punch the position by `move`, wait; loop.
class PunchMoveLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float punchDuration = 1;
        Platform::Engine::Vector3 move{0, 0, 0};
        float intervalBefore = 0;
        float intervalAfter = 0;
        int vibrato = 1;
    };
    PunchMoveLoopedAnimation() = default;
    explicit PunchMoveLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
};

// Punch the rotation by `angle` degrees about the screen axis over 1 s (7 swings), wait; loop.
class PunchRotationLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float angle = 15;
        float pause = 7;
    };
    PunchRotationLoopedAnimation() = default;
    explicit PunchRotationLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
};

// Wait, punch the scale by (scale, scale, 0), wait; loop.
class PunchScaleLoopedAnimation final : public BaseLoopedAnimation {
public:
    struct Settings {
        float punchDuration = 1;
        float scale = 0.2f;
        float intervalBefore = 0;
        float intervalAfter = 0;
        int vibrato = 1;
    };
    PunchScaleLoopedAnimation() = default;
    explicit PunchScaleLoopedAnimation(Settings settings) : _settings(settings) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Settings _settings;
};

}  // namespace Tindrel::Animations
