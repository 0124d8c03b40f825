/*
 * Finds the controller once at construction and keeps the null check in one place, so a derived
 * button's OnClick gets a reference and needs no check of its own.
 */
#include "game/screen/controls/BaseGameButtonComponent.hpp"

#include "game/screen/IGameController.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons {

void BaseGameButtonComponent::Construct(::Platform::DI::Injector& in) {
    _gameController = Tindrel::Components::InjectFromParent<IGameController>(in);
    if (_gameController == nullptr) {
        LOG_ERROR("game button '{}' is not on the game screen (no game controller above it)", Object().Name());
    }
}

void BaseGameButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    // Without a controller, already logged by Construct, a click does nothing.
    if (_gameController != nullptr) {
        OnClick(*_gameController);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons
