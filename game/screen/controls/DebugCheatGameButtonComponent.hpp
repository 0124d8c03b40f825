#pragma once
// The tester's button on the game screen: a click asks the game controller to save the level
// and run its completion check.
#include "game/screen/controls/BaseGameButtonComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

class DebugCheatGameButtonComponent final : public BaseGameButtonComponent {
protected:
    void OnClick(IGameController& controller) override;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
