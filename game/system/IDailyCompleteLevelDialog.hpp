#pragma once
// The daily level-completion dialog as the dialogs opener sees it (the dialog lives above the
// openers, in the dialogs folder).
#include "framework/screens/IDialogController.hpp"

#include <cstdint>

namespace Lantrove::GameSystem {

class IDailyCompleteLevelDialog {
public:
    virtual ~IDailyCompleteLevelDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // The day just completed; answers the dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(std::int32_t globalMonth, std::int32_t day) = 0;
};

}  // namespace Lantrove::GameSystem
