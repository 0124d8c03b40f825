#pragma once
// The shuffle button: a click asks the game controller to shuffle the dial.
#include "game/screen/controls/BaseGameButtonComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

class ShuffleGameButtonComponent final : public BaseGameButtonComponent {
protected:
    void OnClick(IGameController& controller) override;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
