#pragma once
// The extra meter's number: its fraction as a whole percentage.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>

namespace Platform::Engine {
class Text;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class TextExtraBadgeComponent final : public BaseGameComponent {
public:
    void SetPercent(std::int32_t percent);
    // 0.9 in 0.2 d, 1.05 in 0.4 d, 1 in 0.4 d.
    ::Platform::Tween::Sequence AnimationPunch(float d);

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Text* _text = nullptr;           // on the own object
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
