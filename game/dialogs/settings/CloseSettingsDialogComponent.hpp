#pragma once
// The settings dialog's close control over the button that opened it: it takes that button's
// size and world position, so a second tap where the button is closes the dialog (flying back
// towards the tapped point). Its object holds a clear image that takes the tap and the dialog's
// close-by-click behaviour.
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

class CloseSettingsDialogComponent final : public BaseGameComponent {
public:
    // Lays the control over `from`; with none the control is switched off.
    CloseSettingsDialogComponent& Init(const ::Platform::Engine::RectTransform* from);
};

}  // namespace Lantrove::GameSystem::Dialogs::Settings
