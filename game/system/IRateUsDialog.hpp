#pragma once
// The rate-us dialog as the dialogs opener sees it (the dialog lives above the openers, in the
// dialogs folder).
#include "framework/screens/IDialogController.hpp"

namespace Lantrove::GameSystem {

class IRateUsDialog {
public:
    virtual ~IRateUsDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
};

}  // namespace Lantrove::GameSystem
