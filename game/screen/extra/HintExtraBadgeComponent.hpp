#pragma once
// The hint token that flies from the full extra meter to the hint counter (pooled).
#include "game/app/BaseGameComponent.hpp"

namespace Platform::Engine {
class CanvasGroup;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class HintExtraBadgeComponent final : public BaseGameComponent {
public:
    Platform::Engine::CanvasGroup* Group() const { return _canvasGroup; }

    // Pool notifications.
    void OnSpawned() {}
    void OnDespawned();

protected:
    void Construct(Platform::DI::Injector& in) override;
    void OnDestroy() override;

private:
    Platform::Engine::CanvasGroup* _canvasGroup = nullptr;  // on the own object
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
