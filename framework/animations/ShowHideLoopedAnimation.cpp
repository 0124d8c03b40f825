/*
 * Builds one pulse of the canvas group, or a plain wait when there is none.
 */
#include "framework/animations/ShowHideLoopedAnimation.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;

Tw::Tween ShowHideLoopedAnimation::CreateAnimation() {
    Tw::Sequence sequence = Tweens().CreateSequence();
    if (_canvasGroup == nullptr) {
        LOG_ERROR("ShowHideLoopedAnimation without a canvas group; it only waits");
        // Waits the full duration, so a pass is as long as a pulse.
        return sequence.AppendInterval(_duration);
    }
    Platform::Engine::CanvasGroup* group = _canvasGroup;
    const float half = _duration / 2;
    // The callback resets the opacity first, so the fade in starts from 0 whatever was left there.
    // A duration of 3 gives two fades of 1.5 s.
    return sequence.AppendCallback([group] { group->SetAlpha(0); })
            .Append(Tw::TweenFade(Tweens(), *group, 1, half).SetEase(Tw::Ease::InOutSine))
            .Append(Tw::TweenFade(Tweens(), *group, 0, half).SetEase(Tw::Ease::InOutSine));
}

}  // namespace Tindrel::Animations
