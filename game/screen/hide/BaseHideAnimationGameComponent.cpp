/*
 * Fetches the tween manager that the derived hide animations create their tweens with; they check
 * it for null before use.
 */
#include "game/screen/hide/BaseHideAnimationGameComponent.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

void BaseHideAnimationGameComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
