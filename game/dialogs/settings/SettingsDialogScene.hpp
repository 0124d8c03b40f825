#pragma once
// Builds the settings dialog "Settings" under the dialogs' object: the shade, the close control
// laid over the button that opened it, and a raised panel (scaled to fit any window) with the
// title, the sound switch, the theme and language buttons (each a round control on an inset
// row), the platform panel and, in a test build, the tester's buttons, and a close button. "PlatformPanel" is an empty container between the
// rows and the close button, `platformPanelHeight` reference units high, for the platform's
// game services to fill.
#include "platform/engine/Math.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs::Settings {

class SettingsDialogController;

struct SettingsDialogOptions {
    bool withTester = false;        // the tester's buttons (a test build)
    float platformPanelHeight = 0;  // room kept for the platform panel
};

SettingsDialogController& BuildSettingsDialog(::Platform::Engine::GameObject& dialogs,
                                              const SettingsDialogOptions& options = {});

}  // namespace Lantrove::GameSystem::Dialogs::Settings
