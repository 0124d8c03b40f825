/*
 * Builds one pass of a turn or of a scale pulse; neither method sets a loop itself.
 */
#include "framework/animations/TransformLoopedAnimations.hpp"

#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;

// Constant speed avoids a slowdown where one pass meets the next.
Tw::Tween RotationLoopedAnimation::CreateAnimation() {
    return Tw::TweenRotateBy(Tweens(), Transform(), _settings.angle, _settings.time).SetEase(Tw::Ease::Linear);
}

Tw::Tween ScaleLoopedAnimation::CreateAnimation() {
    const float half = _settings.scaleDuration / 2;
    const float s = _settings.scale;
    return Tweens()
            .CreateSequence()
            .Append(Tw::TweenScale(Tweens(), Transform(), Platform::Engine::Vector3{s, s, s}, half)
                            .SetEase(Tw::Ease::InOutSine))
            .Append(Tw::TweenScale(Tweens(), Transform(), Platform::Engine::Vector3{1, 1, 1}, half)
                            .SetEase(Tw::Ease::InOutSine));
}

}  // namespace Tindrel::Animations
