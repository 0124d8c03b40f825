/*
 * Shrinks the piece with a scale tween and puts the earlier scale back on completion; without a
 * tween manager it returns an empty tween and changes nothing.
 */
#include "game/screen/hide/ScaleHideAnimationGameComponent.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

namespace Tw = ::Platform::Tween;

Tw::Tween ScaleHideAnimationGameComponent::AnimationHide(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    // Read before the tween touches it: at the end the scale is zero, and the old value could not
    // be worked out from it.
    const ::Platform::Engine::Vector3 before = Transform().LocalScale();
    Tw::Tween tween = Tw::TweenScale(*Tweens(), Transform(), 0.0f, duration);
    tween.OnComplete([this, before] { Transform().SetLocalScale(before); });
    tween.SetTarget(this);
    return tween;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
