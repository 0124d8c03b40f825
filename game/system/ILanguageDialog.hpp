#pragma once
// The language dialog as the dialogs opener sees it: the dialog belongs to the theme folder,
// which sits above the openers, so the opener finds it among its children through this
// interface.
#include "framework/screens/IDialogController.hpp"

namespace Lantrove::GameSystem {

class ILanguageDialog {
public:
    virtual ~ILanguageDialog() = default;
    // The dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
};

}  // namespace Lantrove::GameSystem
