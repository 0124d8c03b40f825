#pragma once
// The simple message dialog: one localised text, with arguments, and an OK button. The back key
// closes it like any simple dialog. A text key "<GROUP>.TEXT" is headed by its entry
// "<GROUP>.TITLE"; any other key shows no heading.
#include "game/system/BaseDialogController.hpp"
#include "game/system/ISimpleDialog.hpp"
#include "game/theme/LocaleText.hpp"

#include <string>
#include <vector>

namespace Lantrove::GameSystem::Dialogs {

class SimpleDialogController final : public BaseDialogController, public ISimpleDialog {
public:
    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    // Sets the text's key and arguments (none: the entry as it stands); answers the dialog.
    Tindrel::GameSystem::IDialogController& Init(const std::string& key, const std::vector<std::string>& args) override;

    Localization::LocaleText* Text() const { return text; }

    Localization::LocaleText* text = nullptr;   // set by the scene (a child's localised text)
    Localization::LocaleText* title = nullptr;  // optional: the heading over the text
};

}  // namespace Lantrove::GameSystem::Dialogs
