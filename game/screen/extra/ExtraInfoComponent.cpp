/*
 * Forwards a click to the injected dialog opener, passing the control's own transform and a fixed
 * text key; when no opener was found, the click does nothing.
 */
#include "game/screen/extra/ExtraInfoComponent.hpp"

#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

void ExtraInfoComponent::Construct(::Platform::DI::Injector& in) { _dialogs = in.TryGet<DialogsOpenerComponent>(); }

void ExtraInfoComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (_dialogs != nullptr) {
        _dialogs->OpenSimpleDialog(&Object().Transform(), TextKey);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
