/*
 * Starts a relative move of the piece and undoes it on completion by subtracting the same delta
 * from wherever the piece then stands.
 */
#include "game/screen/hide/MoveYHideAnimationGameComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

namespace Tw = ::Platform::Tween;

Tw::Tween MoveYHideAnimationGameComponent::AnimationHide(float duration) {
    if (Tweens() == nullptr) {
        return {};
    }
    // A positive deltaY moves down: 40 gives a delta of -40 in y, and subtracting that at the end
    // adds the 40 back.
    const ::Platform::Engine::Vector3 delta{0, -deltaY, 0};
    Tw::Tween tween = Tw::TweenLocalMoveBy(*Tweens(), Transform(), delta, duration);
    tween.OnComplete([this, delta] {
        // Back by the same amount: other moves made meanwhile are kept.
        Transform().SetLocalPosition(Transform().LocalPosition() - delta);
    });
    tween.SetTarget(this);
    return tween;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
