/*
 * Fades a panel in and out through its canvas group, with one flag deciding whether a request
 * needs a fade or just a wait. Both animations use the tween manager fetched in Construct, so that
 * has to run first.
 */
#include "game/dialogs/gift/GettingHintComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::Gift {

namespace Tw = ::Platform::Tween;

void GettingHintComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _count = Tindrel::Components::InjectFromChildren<CountHintsComponent>(in);
    _canvas = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    if (_count == nullptr || _canvas == nullptr) {
        LOG_ERROR("hint panel '{}' lacks its counter or its canvas group", Object().Name());
    }
}

// Sets the alpha at once, without a tween, so that the flag and the visible state agree again.
void GettingHintComponent::Reinitialise() {
    _shown = false;
    if (_canvas != nullptr) {
        _canvas->SetAlpha(0);
    }
}

Tw::Sequence GettingHintComponent::AnimationShow(float duration) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    if (_shown || _canvas == nullptr) {
        // The wait keeps the caller's timing: a second show of 0.5 s still takes 0.5 s in a chain.
        sequence.AppendInterval(duration);
    } else {
        // Flipped when the sequence is built, not when it ends, so a call made during the fade
        // already gets the wait.
        _shown = true;
        sequence.Append(Tw::TweenFade(*_tweens, *_canvas, 1, duration));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence GettingHintComponent::AnimationHide(float duration) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    if (!_shown || _canvas == nullptr) {
        sequence.AppendInterval(duration);
    } else {
        _shown = false;
        sequence.Append(Tw::TweenFade(*_tweens, *_canvas, 0, duration));
    }
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::Gift
