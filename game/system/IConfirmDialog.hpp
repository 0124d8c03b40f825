#pragma once
// The confirm dialog as the dialogs opener sees it (the dialog lives above the openers, in the
// dialogs folder).
#include "framework/screens/IDialogController.hpp"

#include <functional>
#include <string>

namespace Lantrove::GameSystem {

class IConfirmDialog {
public:
    virtual ~IConfirmDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // The message's key, the positive button's key and what that button runs; answers the
    // dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(const std::string& textKey, const std::string& positiveTextKey,
                                                         std::function<void()> callback) = 0;
};

}  // namespace Lantrove::GameSystem
