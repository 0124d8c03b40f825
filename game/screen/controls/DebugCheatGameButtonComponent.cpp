/*
 * Fills in the one step the base button leaves open: the click goes straight to the controller's
 * DebugCheat.
 */
#include "game/screen/controls/DebugCheatGameButtonComponent.hpp"

#include "game/screen/IGameController.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

void DebugCheatGameButtonComponent::OnClick(IGameController& controller) { controller.DebugCheat(); }

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
