/*
 * Checks for Enter on every update and turns it into a click on one of the dialog's buttons. The
 * checks run from the key and the dialog's state to the buttons' opacity, the focus ring and other
 * dialogs, and only then is a target chosen.
 */
#include "game/dialogs/complete/KeyboardButtonsCompleteLevelComponent.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "game/system/BaseDialogController.hpp"
#include "game/system/ClickComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

using ::Platform::Engine::Key;

// Without a dialog above, Enter is never handled. The other three may be missing, and then their
// check is simply passed over.
void KeyboardButtonsCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _dialog = Tindrel::Components::InjectFromParent<BaseDialogController>(in);
    _group = Tindrel::Components::InjectFromSibling<::Platform::Engine::CanvasGroup>(in);
    _navigator = Tindrel::Components::InjectFromParent<Tindrel::GameSystem::FocusNavigatorComponent>(in);
    _dialogs = in.TryGet<Tindrel::GameSystem::DialogsController>();
}

void KeyboardButtonsCompleteLevelComponent::Update() {
    auto& input = App().GetInput();
    if (!input.GetKeyDown(Key::Enter) || _dialog == nullptr || !_dialog->Shown()) {
        return;
    }
    // The threshold sits just under 1 so that a fade ending slightly short still counts as
    // finished; at 0.95 Enter is still ignored.
    if ((_group != nullptr && _group->Alpha() < 0.99f) || (_navigator != nullptr && _navigator->RingShown())) {
        return;
    }
    if (CoveredByAnotherDialog()) {
        return;
    }
    ::Platform::Engine::GameObject* target = play != nullptr && play->ActiveInHierarchy() ? play : home;
    ::Platform::Engine::GameObject* overlay = target != nullptr ? target->Find("Image") : nullptr;
    auto* click = overlay != nullptr ? overlay->GetComponent<ClickComponent>() : nullptr;
    // A visible play button that cannot be clicked ends the handling here; home is not tried in
    // its place.
    if (click == nullptr || !click->CanFocus()) {
        return;
    }
    // The press is used up only when a click is certain to follow, so the earlier returns leave it
    // for others.
    input.UseKeyDown(Key::Enter);
    click->Activate();
}

bool KeyboardButtonsCompleteLevelComponent::CoveredByAnotherDialog() const {
    // This dialog is shown: another one on top is over it, and a dialog under it (the settings
    // under a message) leaves it the keys.
    return _dialogs != nullptr && _dialogs->TopShown() != _dialog;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
