/*
 * Drives one object between shown (alpha 1, scale 1) and hidden (both 0), at once or over time.
 * The public calls share KillTweens, which finds earlier sequences by their target, this
 * component. _show records the state last asked for. The canvas group is optional, and without it
 * only the scale changes.
 */
#include "framework/animations/ShowHideAnimation.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::Animations {

namespace Tw = Platform::Tween;

void ShowHideAnimation::Construct(Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _canvasGroup = Components::InjectFromSibling<Platform::Engine::CanvasGroup>(in);
    if (_canvasGroup == nullptr) {
        LOG_ERROR("ShowHideAnimation on '{}' has no canvas group; it only scales", Object().Name());
    }
}

// Overrides whatever opacity and scale the object had before.
void ShowHideAnimation::Awake() { FastShow(); }

void ShowHideAnimation::OnDestroy() {
    // Its sequences are bound to it (their target), and their tweens to this object and its
    // group, so those that callers nested elsewhere go quiet without help; killing them here
    // still runs their kill callbacks while everything is whole.
    KillTweens();
}

void ShowHideAnimation::KillTweens() {
    if (_tweens != nullptr) {
        _tweens->Kill(this, false);
    }
}

void ShowHideAnimation::SetState(float alpha, float scale) {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(alpha);
    }
    Transform().SetLocalScale({scale, scale, scale});
}

void ShowHideAnimation::FastShow() {
    // Kills first, since a tween still running would write over the values set below.
    KillTweens();
    _show = true;
    SetState(1, 1);
}

void ShowHideAnimation::FastHide() {
    KillTweens();
    _show = false;
    SetState(0, 0);
}

void ShowHideAnimation::FastShowOrHide(bool show) {
    if (show) {
        FastShow();
    } else {
        FastHide();
    }
}

Tw::Sequence ShowHideAnimation::AnimationShow(float duration) {
    // The flag changes at the request, not at the end of the animation, so IsShown already answers
    // true during the fade, and also when no sequence can be made.
    _show = true;
    KillTweens();
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    if (_canvasGroup != nullptr) {
        sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 1, duration));
    }
    // Join starts the scale together with the fade; with no fade appended it is simply the first
    // element.
    sequence.Join(Tw::TweenScale(*_tweens, Transform(), 1.0f, duration).SetEase(Tw::Ease::OutBack));
    // KillTweens searches by this target; without it the next request would leave this sequence
    // running against the new one.
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence ShowHideAnimation::AnimationHide(float duration) {
    _show = false;
    KillTweens();
    if (_tweens == nullptr) {
        return {};
    }
    Tw::Sequence sequence = _tweens->CreateSequence();
    if (_canvasGroup != nullptr) {
        sequence.Append(Tw::TweenFade(*_tweens, *_canvasGroup, 0, duration));
    }
    sequence.Join(Tw::TweenScale(*_tweens, Transform(), 0.0f, duration));
    // The ease sits on the whole sequence here, so it shapes the fade as well as the scale, unlike
    // in AnimationShow, where only the scale has it.
    sequence.SetEase(Tw::Ease::OutBack).SetTarget(this);
    return sequence;
}

Tw::Sequence ShowHideAnimation::AnimationShowOrHide(bool show, float duration) {
    return show ? AnimationShow(duration) : AnimationHide(duration);
}

}  // namespace Tindrel::Animations
