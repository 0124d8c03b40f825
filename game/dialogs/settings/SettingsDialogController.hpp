#pragma once
// The settings dialog: the sound switch, the theme and language buttons, the platform panel
// (an empty container that the game services fill) and, in a test build, the tester's buttons.
// It opens out of the button that opened it, whose place then closes it again; the back key and
// its close button close it too.
#include "game/system/BaseDialogController.hpp"
#include "game/system/ISettingsDialog.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

class CloseSettingsDialogComponent;

class SettingsDialogController final : public BaseDialogController, public ISettingsDialog {
public:
    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    Tindrel::GameSystem::IDialogController& Init(const ::Platform::Engine::RectTransform* rect) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    CloseSettingsDialogComponent* _closeSettingsDialog = nullptr;  // among the children
};

}  // namespace Lantrove::GameSystem::Dialogs::Settings
