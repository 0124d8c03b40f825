#pragma once
// Builds the rate-us dialog "RateUs" and the confirm dialog "Confirm" under the dialogs' object:
// each a shade and a raised panel (scaled to fit any window) with a round badge, a title, a
// text that wraps, and two buttons (the quiet one and the primary one). The rate-us store button opens `storeUrl`.
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs::Minor {

class ConfirmDialogController;
class RateUsDialogController;

RateUsDialogController& BuildRateUsDialog(::Platform::Engine::GameObject& dialogs, const std::string& storeUrl);
ConfirmDialogController& BuildConfirmDialog(::Platform::Engine::GameObject& dialogs);

}  // namespace Lantrove::GameSystem::Dialogs::Minor
