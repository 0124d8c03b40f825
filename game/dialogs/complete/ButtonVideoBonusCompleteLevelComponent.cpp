/*
 * Passes a click on the button to the bonus component found at its parent, which decides what the
 * click does; if none was found, the click has no effect.
 */
#include "game/dialogs/complete/ButtonVideoBonusCompleteLevelComponent.hpp"

#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

void ButtonVideoBonusCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _bonus = Tindrel::Components::InjectFromParent<VideoBonusCompleteLevelComponent>(in);
}

void ButtonVideoBonusCompleteLevelComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (_bonus != nullptr) {
        _bonus->OnButtonClick();
    }
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
