#pragma once
// The settings dialog as the dialogs opener sees it (the dialog lives above the openers, in the
// dialogs folder).
#include "framework/screens/IDialogController.hpp"

namespace Platform::Engine {
class RectTransform;
}

namespace Lantrove::GameSystem {

class ISettingsDialog {
public:
    virtual ~ISettingsDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // Lays the dialog's close control over `rect`, the button that opened it (null: none), so
    // a second tap on that button closes the dialog; answers the dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(const ::Platform::Engine::RectTransform* rect) = 0;
};

}  // namespace Lantrove::GameSystem
