#pragma once
// The hint token that flies from the full extra meter to the hint counter (pooled).
#include "game/core/BaseGameComponent.hpp"

#include <cstdint>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class HintExtraBadgeComponent final : public BaseGameComponent {
public:
    ::Platform::Engine::CanvasGroup* Group() const { return _canvasGroup; }

    // Grows by one each time the token leaves its pool, so the end of an earlier flight can
    // tell that the token has been reused since.
    std::uint64_t Use() const { return _use; }
    bool IsSpawned() const { return _spawned; }

    // Pool notifications.
    void OnSpawned();
    void OnDespawned();

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;  // on the own object
    ::Platform::Tween::TweenManager* _tweens = nullptr;       // the application's
    std::uint64_t _use = 0;
    bool _spawned = false;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
