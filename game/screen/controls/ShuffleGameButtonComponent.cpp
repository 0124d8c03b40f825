/*
 * Turns a click into a Shuffle call on the controller passed in, and keeps no state itself.
 */
#include "game/screen/controls/ShuffleGameButtonComponent.hpp"

#include "game/screen/IGameController.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

void ShuffleGameButtonComponent::OnClick(IGameController& controller) { controller.Shuffle(); }

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
