#pragma once
// Builds the daily completion dialog "DailyCompleteLevel" under the dialogs' object: a context
// with its own calendar model, a full-view background and, scaled to fit any window, the title,
// the month badge, the calendar grid, the buttons (Home, Play), the video bonus and its hint panel.
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class DailyCompleteLevelDialogController;

DailyCompleteLevelDialogController& BuildDailyCompleteLevelDialog(::Platform::Engine::GameObject& dialogs);

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
