#pragma once
// The pack level-completion dialog as the dialogs opener sees it: the dialog belongs to the
// dialogs folder, above the openers, so the opener finds it among its children through this
// interface.
#include "framework/screens/IDialogController.hpp"

#include <cstdint>

namespace Lantrove::GameSystem {

class ISimpleCompleteLevelDialog {
public:
    virtual ~ISimpleCompleteLevelDialog() = default;
    virtual Tindrel::GameSystem::IDialogController& Dialog() = 0;
    // The level just completed (for an endless pack the raw count of levels done before it)
    // and whether it moved the gift meter; answers the dialog to open.
    virtual Tindrel::GameSystem::IDialogController& Init(std::int32_t packId, std::int32_t level, bool withGift) = 0;
};

}  // namespace Lantrove::GameSystem
