/*
 * Connects the settings dialog with the button that opened it: Construct finds the close control
 * among the children, and Init hands it the opener's rectangle, where null switches the control
 * off.
 */
#include "game/dialogs/settings/SettingsDialogController.hpp"

#include "game/dialogs/settings/CloseSettingsDialogComponent.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

void SettingsDialogController::Construct(::Platform::DI::Injector& in) {
    BaseDialogController::Construct(in);
    _closeSettingsDialog = Tindrel::Components::InjectFromChildren<CloseSettingsDialogComponent>(in);
}

Tindrel::GameSystem::IDialogController& SettingsDialogController::Init(const ::Platform::Engine::RectTransform* rect) {
    if (_closeSettingsDialog != nullptr) {
        _closeSettingsDialog->Init(rect);
    }
    return *this;
}

}  // namespace Lantrove::GameSystem::Dialogs::Settings
