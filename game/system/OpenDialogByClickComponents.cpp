/*
 * Routes taps to dialogs. The openers pass their own transform to the dialogs opener found in
 * Construct, and do nothing when there is none; the close button acts on the dialog controller
 * found among its parents.
 */
#include "game/system/OpenDialogByClickComponents.hpp"

#include "game/system/BaseDialogController.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem {

void BaseOpenDialogByClickComponent::Construct(::Platform::DI::Injector& in) {
    _dialogs = in.Get<DialogsOpenerComponent>();
}

void BaseOpenDialogByClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    // What travels on is the button's transform, not the tapped point, so the event is not needed.
    OpenDialog(&Object().Transform());
}

void OpenLanguageDialogByClickComponent::OpenDialog(const ::Platform::Engine::RectTransform* from) {
    if (Dialogs() != nullptr) {
        Dialogs()->OpenLanguageDialog(from);
    }
}

void OpenSettingsDialogByClickComponent::OpenDialog(const ::Platform::Engine::RectTransform* from) {
    if (Dialogs() != nullptr) {
        Dialogs()->OpenOptionsDialog(from);
    }
}

void OpenRateUsDialogByClickComponent::OpenDialog(const ::Platform::Engine::RectTransform* from) {
    if (Dialogs() != nullptr) {
        Dialogs()->OpenRateUs(from);
    }
}

void CloseDialogByClick::Construct(::Platform::DI::Injector& in) {
    _dialog = Tindrel::Components::InjectFromParent<BaseDialogController>(in);
}

void CloseDialogByClick::OnPointerClick(::Platform::Engine::PointerEventData& e) {
    if (_dialog != nullptr && _dialog->Shown()) {
        // The point is set before the hide starts, so the animation can head for it; depth is
        // dropped.
        _dialog->SetFromTo(::Platform::Engine::Vector2{e.worldPosition.x, e.worldPosition.y});
        _dialog->AnimationHide();
    }
}

}  // namespace Lantrove::GameSystem
