/*
 * Puts the star's two images on screen, either at rest at once or through a tween sequence handed
 * to the caller. Both ways need the tween manager from Construct: without it FastShow changes
 * nothing and AnimationShow returns a default sequence.
 */
#include "game/select/calendar/StarDayElementCalendarComponent.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

namespace Tw = ::Platform::Tween;

void StarDayElementCalendarComponent::Construct(::Platform::DI::Injector& in) { _tweens = in.Get<Tw::TweenManager>(); }

void StarDayElementCalendarComponent::FastShow() {
    if (_tweens == nullptr) {
        return;
    }
    for (auto* part : {outer, inner}) {
        if (part != nullptr) {
            _tweens->Forget(part);
            part->SetLocalScale({1, 1, 1});
            part->SetLocalEulerAngles({0, 0, 0});
        }
    }
}

Tw::Sequence StarDayElementCalendarComponent::AnimationShow() {
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    sequence.SetTarget(this);
    float at = 0;
    for (auto* part : {outer, inner}) {
        if (part != nullptr) {
            _tweens->Forget(part);
            // Set at once rather than by the tween, or the inner part would stand at its old size
            // until its turn comes.
            part->SetLocalScale({0, 0, 0});
            part->SetLocalEulerAngles({0, 0, 0});
            sequence.Insert(at, Tw::TweenScale(*_tweens, *part, 1.0f, 0.3f).SetEase(Tw::Ease::OutBack));
            sequence.Insert(at, Tw::TweenRotate(*_tweens, *part, 360.0f, 0.3f, Tw::RotateMode::Exact));
        }
        // The outer part runs from 0 to 0.3 s and the inner from 0.2 to 0.5 s; the step is taken
        // for a missing part too, so the inner keeps its delay.
        at += 0.2f;
    }
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
