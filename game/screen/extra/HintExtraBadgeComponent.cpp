/*
 * Tracks a pooled token's trips: spawning raises a use count and sets a flag, and despawning
 * clears the flag and drops the tweens on the token.
 */
#include "game/screen/extra/HintExtraBadgeComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

void HintExtraBadgeComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _canvasGroup = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    if (_canvasGroup == nullptr) {
        LOG_ERROR("hint token '{}' has no canvas group", Object().Name());
    }
}

void HintExtraBadgeComponent::OnSpawned() {
    // A flight that remembered use 4 finds 5 after a reuse, though the token is spawned again.
    ++_use;
    _spawned = true;
}

void HintExtraBadgeComponent::OnDespawned() {
    _spawned = false;
    // Back in the pool the token lives on: the flight that moved it must leave it alone.
    if (_tweens != nullptr) {
        // Movement and scale act on the transform, fading on the canvas group, so both are
        // released.
        _tweens->Forget(&Transform());
        if (_canvasGroup != nullptr) {
            _tweens->Forget(_canvasGroup);
        }
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
