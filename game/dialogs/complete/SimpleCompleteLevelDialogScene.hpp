#pragma once
// Builds the pack completion dialog "SimpleCompleteLevel" under the dialogs' object: a
// full-view background and, scaled to fit any window, the title, the pack badge, the gift
// meter, the buttons (Home, Play), the video bonus with its hint panel, and the empty
// cross-promotion container "CrossPromo" that the online services fill.
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class SimpleCompleteLevelDialogController;

SimpleCompleteLevelDialogController& BuildSimpleCompleteLevelDialog(::Platform::Engine::GameObject& dialogs);

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
