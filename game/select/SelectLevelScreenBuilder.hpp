#pragma once
// Builds the select-level screen under `screens`: the object "SelectLevel" with its controller
// and context (the tabs' state), the tab bar "Tabs" (headers "PacksTab" and "DailyTab", the
// latter with the daily hand), the pack tab "Packs" (the card list), the daily tab "Daily"
// (month header with its arrows, badge, progress, grid, today label and play area, in the
// calendar's own context) and the pack tab's "Play" button, which plays the current pack's
// level. The caller adds what the composition root decides (music, the back key).
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class SelectLevelController;

SelectLevelController& BuildSelectLevelScreen(::Platform::Engine::GameObject& screens);

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
