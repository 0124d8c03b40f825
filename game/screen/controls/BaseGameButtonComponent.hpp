#pragma once
// The base of the game screen's buttons that only forward a click to the game controller
// (found among the button's parents, on the game screen's object).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Lantrove::GameSystem::Screens::Game {
class IGameController;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

class BaseGameButtonComponent : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    virtual void OnClick(IGameController& controller) = 0;

private:
    IGameController* _gameController = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
