/*
 * Opens and closes a dialog by running its shade and panel side by side in one tween sequence.
 * SetFromTo stores the point the panel leaves from and returns to, and both animations read it
 * through ClosedPosition. AnimationHide ends by switching the object off and firing the closed
 * signal; FastHide switches it off at once, with no signal. Construct has to supply the tween
 * manager before any of them runs.
 */
#include "game/system/BaseDialogController.hpp"

#include "framework/environment/Signals.hpp"
#include "framework/screens/IContainerDialogComponent.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/system/ShadingDialogComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem {

using ::Platform::Engine::Vector2;
namespace Sounds = Tindrel::GameSystem::Sounds;

void BaseDialogController::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void BaseDialogController::FirstInitialisation() {
    Sounds::Preload(Env() != nullptr ? Env()->Sound() : nullptr, _showSound);
}

// Looks up both children in one go on first use. The flag, not the pointers, marks the search as
// done, so a missing shade or container is not searched for again, nor found if added later.
ShadingDialogComponent* BaseDialogController::Shading() {
    if (!_lookedUp) {
        _lookedUp = true;
        _shading = Object().GetComponentInChildren<ShadingDialogComponent>(true);
        _container = Object().GetComponentInChildren<Tindrel::GameSystem::IContainerDialogComponent>(true);
    }
    return _shading;
}

Tindrel::GameSystem::IContainerDialogComponent* BaseDialogController::Container() {
    Shading();
    return _container;
}

Tindrel::GameSystem::IDialogController& BaseDialogController::SetFromTo(const ::Platform::Engine::RectTransform* from) {
    if (from != nullptr) {
        const auto p = from->Position();
        SetFromTo(Vector2{p.x, p.y});
    }
    return *this;
}

BaseDialogController& BaseDialogController::SetFromTo(Vector2 position) {
    _closedPosition = position;
    return *this;
}

Vector2 BaseDialogController::ClosedPosition() {
    if (!_closedPosition) {
        const auto& rect = Object().Transform();
        const auto local = rect.LocalRect();
        const float top = local.y + local.height;
        const float bottom = rect.WorldCorners()[0].y;
        // With unit scale, height 800, a centred pivot and the dialog at 0, top is 400 and bottom
        // -400, so y is -400 - 400 = -800.
        const float y = bottom - rect.TransformPoint({0, top - rect.LocalPosition().y, 0}).y;
        _closedPosition = Vector2{0, y};
    }
    return *_closedPosition;
}

::Platform::Tween::Tween BaseDialogController::AnimationShow() {
    _shown = true;
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    const Vector2 from = ClosedPosition();
    auto seq = _tweens->CreateSequence();
    seq.AppendCallback([sound, clip = _showSound] { Sounds::Play(sound, clip); });
    const float at = seq.Duration();
    if (auto* shading = Shading()) {
        seq.Insert(at, shading->AnimationShow(AnimationDuration));
    }
    if (auto* container = Container()) {
        seq.Insert(at, container->AnimationShow(from, AnimationDuration));
    }
    seq.SetTarget(this);
    ModifyAnimationShow(seq);
    return seq;
}

::Platform::Tween::Tween BaseDialogController::AnimationHide() {
    _shown = false;
    const Vector2 to = ClosedPosition();
    auto seq = _tweens->CreateSequence().SetLink(this);
    if (auto* shading = Shading()) {
        seq.Insert(0, shading->AnimationHide(AnimationDuration));
    }
    if (auto* container = Container()) {
        seq.Insert(0, container->AnimationHide(to, AnimationDuration));
    }
    ModifyAnimationHide(seq);
    // The outer sequence completes only once the inner one has played, including whatever
    // ModifyAnimationHide added to it.
    auto wrapped = _tweens->CreateSequence().SetLink(this);
    wrapped.Append(seq);
    wrapped.OnComplete([this] {
        // Leftover tweens are finished before the object goes inactive, and the signal comes last,
        // so its listeners find the dialog already switched off.
        _hide = {};
        CompleteOwnTweens();
        Object().SetActive(false);
        FireLocalSignal<Tindrel::GameSystem::OnAnyDialogClosedSignal>();
    });
    _hide = wrapped;
    return wrapped;
}

void BaseDialogController::FastHide() {
    _shown = false;
    // A hide still running would switch the dialog off again later and report it closed.
    _hide.Kill();
    _hide = {};
    CompleteOwnTweens();
    Object().SetActive(false);
}

// If completing the show sequence starts one more tagged tween, the second round completes that
// one and the third finds none and stops.
void BaseDialogController::CompleteOwnTweens() {
    // Completions may start more tagged tweens; a bound keeps a misbehaving one from looping.
    for (int i = 0; i < 32 && _tweens->Complete(this, false) > 0; ++i) {
    }
}

}  // namespace Lantrove::GameSystem
