#include "game/system/PressAreaComponent.hpp"

#include "game/system/ClickComponent.hpp"

namespace Lantrove::GameSystem {

void PressAreaComponent::OnPointerDown(::Platform::Engine::PointerEventData& e) { _target->OnPointerDown(e); }

void PressAreaComponent::OnPointerUp(::Platform::Engine::PointerEventData& e) { _target->OnPointerUp(e); }

void PressAreaComponent::OnPointerEnter(::Platform::Engine::PointerEventData& e) { _target->OnPointerEnter(e); }

void PressAreaComponent::OnPointerExit(::Platform::Engine::PointerEventData& e) { _target->OnPointerExit(e); }

void PressAreaComponent::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    // A control switched off (not interactable) takes no press from its row either.
    if (_target->CanFocus()) {
        _target->OnPointerClick(e);
    }
}

}  // namespace Lantrove::GameSystem
