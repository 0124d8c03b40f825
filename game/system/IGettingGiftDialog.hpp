#pragma once
// The gift dialog as the dialogs opener sees it (the dialog lives above the openers, in the
// dialogs folder).
#include "framework/screens/IDialogController.hpp"

namespace Platform::Engine {
class RectTransform;
}

namespace Lantrove::GameSystem {

class IGettingGiftDialog {
public:
    virtual ~IGettingGiftDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // Puts the gift box where `from` is (the completion dialog's gift icon; null: the centre);
    // answers the dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(const ::Platform::Engine::RectTransform* from) = 0;
};

}  // namespace Lantrove::GameSystem
