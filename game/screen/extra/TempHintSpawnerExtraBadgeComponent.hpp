#pragma once
// Sends hint tokens from the extra meter to the hint counter. Its rectangle gives each token's
// size and starting point; the tokens come from the pool its installer binds
// (TempHintSpawnerInstaller) and go back to it when they land.
#include "framework/components/SpecialPools.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class HintExtraBadgeComponent;

class TempHintSpawnerExtraBadgeComponent final : public BaseGameComponent {
public:
    using TokenPool = Tindrel::Components::SpecialComponentPool<HintExtraBadgeComponent>;

    static constexpr float GrowDuration = 0.5f;
    static constexpr float FlightDuration = 0.5f;
    static constexpr int PathPoints = 10;

    // A token from the pool at the spawner's size and world position, opaque, at scale 0.
    HintExtraBadgeComponent* CreateTempElement();
    // The token grows, then flies along a curve to `target`'s world position while fading, and
    // goes back to the pool.
    ::Platform::Tween::Sequence AnimationAddHint(const ::Platform::Engine::RectTransform& target);

    TokenPool* Pool() const { return _pool; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    TokenPool* _pool = nullptr;                          // the installer's context's
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
