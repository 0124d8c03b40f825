/*
 * Builds a single pass of each looped punch as a new sequence on the manager from Tweens(). Waits
 * and punch are appended one after another, so their lengths add up. No loop is set here;
 * repeating the pass is left to the base class.
 */
#include "framework/animations/PunchLoopedAnimations.hpp"

#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;

// With intervalBefore 0.5, punchDuration 1 and intervalAfter 2, a pass lasts 3.5 s.
Tw::Tween PunchMoveLoopedAnimation::CreateAnimation() {
    return Tweens()
            .CreateSequence()
            .AppendInterval(_settings.intervalBefore)
            .Append(Tw::TweenPunchPosition(Tweens(), Transform(), _settings.move, _settings.punchDuration,
                                           _settings.vibrato, 1))
            .AppendInterval(_settings.intervalAfter);
}

// The punch comes first, without a leading wait; the defaults give a pass of 1 + 7 = 8 s.
Tw::Tween PunchRotationLoopedAnimation::CreateAnimation() {
    return Tweens()
            .CreateSequence()
            .Append(Tw::TweenPunchRotation(Tweens(), Transform(), {0, 0, _settings.angle}, 1, 7, 1))
            .AppendInterval(_settings.pause);
}

Tw::Tween PunchScaleLoopedAnimation::CreateAnimation() {
    return Tweens()
            .CreateSequence()
            .AppendInterval(_settings.intervalBefore)
            .Append(Tw::TweenPunchScale(Tweens(), Transform(), {_settings.scale, _settings.scale, 0},
                                        _settings.punchDuration, _settings.vibrato, 1))
            .AppendInterval(_settings.intervalAfter);
}

}  // namespace Tindrel::Animations
