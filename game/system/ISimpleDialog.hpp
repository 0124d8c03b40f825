#pragma once
// The simple message dialog as the dialogs opener sees it: the dialog belongs to the dialogs
// folder, above the openers, so the opener finds it among its children through this interface.
#include "framework/screens/IDialogController.hpp"

#include <string>
#include <vector>

namespace Lantrove::GameSystem {

class ISimpleDialog {
public:
    virtual ~ISimpleDialog() = default;
    // The dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // Sets the localised text of `key` with its arguments (none: the entry as it stands);
    // answers the dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(const std::string& key,
                                                         const std::vector<std::string>& args) = 0;
};

}  // namespace Lantrove::GameSystem
