#pragma once
// Builds the gift dialog "GettingGift" under the dialogs' object: a shade that passes taps to
// the dialog, and, scaled to fit any window, the title panel, the gift box, the area the letters
// scatter over, the dialog's own extra meter, the hint panel and the pool of letter tiles.
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs::Gift {

class GettingGiftDialogController;

GettingGiftDialogController& BuildGettingGiftDialog(::Platform::Engine::GameObject& dialogs);

}  // namespace Lantrove::GameSystem::Dialogs::Gift
