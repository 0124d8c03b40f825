#pragma once
// The extra meter's bar: a filled image whose fill amount is the meter's fraction.
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class Image;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

class ProgressbarExtraBadgeComponent final : public BaseGameComponent {
public:
    // `fraction` is clamped to 0..1.
    void SetFill(float fraction);
    float Fill() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::Image* _image = nullptr;  // on the own object
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
