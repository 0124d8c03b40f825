/*
 * Builds the tweens that open and close a dialog panel, one pair per panel kind. Except for the
 * motionless kind, a show puts the panel in its closed state at once and returns a tween to the
 * opened state, while a hide sets no start state and so runs from wherever the panel stands. The
 * opened place or size is recorded in the first initialisation and must be read before a show
 * changes it. Parts that move together are inserted at time 0 of one sequence linked to the
 * component.
 */
#include "game/system/ContainerDialogComponents.hpp"

#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem {

using ::Platform::Engine::Vector2;
using ::Platform::Engine::Vector3;
using ::Platform::Tween::Ease;
namespace Tw = ::Platform::Tween;

void BaseContainerDialogComponent::Construct(::Platform::DI::Injector& in) { _tweens = in.Get<Tw::TweenManager>(); }

void MovableScalableContainerDialogComponent::Construct(::Platform::DI::Injector& in) {
    BaseContainerDialogComponent::Construct(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
}

void MovableScalableContainerDialogComponent::FirstInitialisation() {
    _openedPosition = Object().Transform().Position();
}

Tw::Tween MovableScalableContainerDialogComponent::AnimationShow(Vector2 from, float duration) {
    auto& rect = Object().Transform();
    // The panel is collapsed as soon as the tween is built, so it is not seen at full size before
    // the sequence starts.
    rect.SetPosition({from.x, from.y, 0});
    rect.SetLocalScale({0, 0, 0});
    auto seq = Tweens().CreateSequence().SetLink(this);
    seq.Insert(0, Tw::TweenMove(Tweens(), rect, _openedPosition, duration));
    seq.Insert(0, Tw::TweenScale(Tweens(), rect, 1.0f, duration).SetEase(Ease::OutBack));
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
        seq.Insert(0, Tw::TweenFade(Tweens(), *_canvasGroup, 1, duration));
    }
    if (_titleText != nullptr) {
        _titleText->SetLocalScale({0, 0, 0});
        // Starts halfway and runs a full duration, so a title makes the whole sequence half as
        // long again: with 0.5 it starts at 0.25 and ends at 0.75.
        seq.Insert(duration / 2, Tw::TweenScale(Tweens(), *_titleText, 1.0f, duration).SetEase(Ease::OutBack));
    }
    return seq;
}

Tw::Tween MovableScalableContainerDialogComponent::AnimationHide(Vector2 to, float duration) {
    auto& rect = Object().Transform();
    auto seq = Tweens().CreateSequence().SetLink(this);
    seq.Insert(0, Tw::TweenMove(Tweens(), rect, {to.x, to.y, 0}, duration));
    seq.Insert(0, Tw::TweenScale(Tweens(), rect, 0.0f, duration).SetEase(Ease::OutCubic));
    if (_canvasGroup != nullptr) {
        seq.Insert(0, Tw::TweenFade(Tweens(), *_canvasGroup, 0, duration));
    }
    return seq;
}

Tw::Tween MovableScalableContainerDialogComponent::AnimationHideTitle(float duration) {
    if (_titleText == nullptr) {
        // Without a title, an empty interval of the same length keeps the timing of whatever
        // sequence this is put into.
        return Tweens().Interval(duration);
    }
    return Tw::TweenScale(Tweens(), *_titleText, 0.0f, duration);
}

void ScalableContainerDialogComponent::Construct(::Platform::DI::Injector& in) {
    BaseContainerDialogComponent::Construct(in);
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
}

Tw::Tween ScalableContainerDialogComponent::AnimationShow(Vector2 /*from*/, float duration) {
    auto& rect = Object().Transform();
    rect.SetLocalScale({0, 0, 0});
    auto seq = Tweens().CreateSequence().SetLink(this);
    seq.Insert(0, Tw::TweenScale(Tweens(), rect, 1.0f, duration).SetEase(Ease::OutBack));
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
        seq.Insert(0, Tw::TweenFade(Tweens(), *_canvasGroup, 1, duration));
    }
    return seq;
}

Tw::Tween ScalableContainerDialogComponent::AnimationHide(Vector2 /*to*/, float duration) {
    auto& rect = Object().Transform();
    auto seq = Tweens().CreateSequence().SetLink(this);
    seq.Insert(0, Tw::TweenScale(Tweens(), rect, 0.0f, duration).SetEase(Ease::OutCubic));
    if (_canvasGroup != nullptr) {
        seq.Insert(0, Tw::TweenFade(Tweens(), *_canvasGroup, 0, duration));
    }
    return seq;
}

void LiftableContainerDialogComponent::FirstInitialisation() {
    _openedSize = Object().Transform().SizeDelta();
    // An axis whose flag is off keeps its opened size: with the default flags a 600 by 400 panel
    // closes to 600 by 0. The flags are read only here, so a later change has no effect unless
    // this runs again.
    _closedSize = {changeX ? 0.0f : _openedSize.x, changeY ? 0.0f : _openedSize.y};
}

Tw::Tween LiftableContainerDialogComponent::AnimationShow(Vector2 /*from*/, float duration) {
    auto& rect = Object().Transform();
    rect.SetSizeDelta(_closedSize);
    // OutBack carries the size a little past the opened size before it settles.
    return Tw::TweenSize(Tweens(), rect, _openedSize, duration).SetEase(Ease::OutBack);
}

Tw::Tween LiftableContainerDialogComponent::AnimationHide(Vector2 /*to*/, float duration) {
    // InBack swells the panel slightly before closing it, the mirror of the overshoot on opening.
    return Tw::TweenSize(Tweens(), Object().Transform(), _closedSize, duration).SetEase(Ease::InBack);
}

Tw::Tween FastContainerDialogComponent::AnimationShow(Vector2 /*from*/, float duration) {
    return Tweens().Interval(duration);
}

Tw::Tween FastContainerDialogComponent::AnimationHide(Vector2 /*to*/, float duration) {
    return Tweens().Interval(duration);
}

}  // namespace Lantrove::GameSystem
