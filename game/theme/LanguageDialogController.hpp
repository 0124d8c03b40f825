#pragma once
// The language dialog: one ChangeLanguageComponent button per language; a plain dialog that
// the back key may close.
#include "game/system/BaseDialogController.hpp"

namespace Lantrove::Theme {

class LanguageDialogController final : public GameSystem::BaseDialogController {};

}  // namespace Lantrove::Theme
