#include "game/screen/hide/BaseHideAnimationGameComponent.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

void BaseHideAnimationGameComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void BaseHideAnimationGameComponent::OnDestroy() {
    if (_tweens != nullptr) {
        _tweens->Kill(this, false);
        _tweens->Forget(&Transform());
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
