#pragma once
// The language dialog: one ChangeLanguageComponent button per language; a plain dialog that
// the back key may close.
#include "game/system/BaseDialogController.hpp"
#include "game/system/ILanguageDialog.hpp"

namespace Lantrove::Theme {

class LanguageDialogController final : public GameSystem::BaseDialogController, public GameSystem::ILanguageDialog {
public:
    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
};

}  // namespace Lantrove::Theme
