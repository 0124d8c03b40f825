#pragma once
// Builds the preview word and the letter-flight spawner into a scene. The game screen's builder
// places the preview's rectangle (a row above the dial) and gives the spawner a parent that
// covers the screen on top of the field, the dial and the meter, so the letters fly over them.
#include <string>

#include "framework/layout/BaseUILayoutGroup.hpp"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

namespace Preview {
class PreviewWordComponent;
}
namespace TempLettersSpawner {
class TempLettersSpawnerDialPanelComponent;
}

struct PreviewWordSettings {
    // The outcome sounds (paths under the assets; empty: silent).
    std::string correctSound = "sounds/correct.ogg";
    std::string extraSound = "sounds/extra.ogg";
    std::string warningSound = "sounds/warning.ogg";
    std::string mistakeSound = "sounds/mistake.ogg";
    Tindrel::UI::RectOffset padding{0, 0, 0, 0};
    // The gap between neighbouring cells, as a share of the cell.
    float cellGap = 0.08f;
};

// Adds the preview object "PreviewWord" under `parent` (stretched over it) and answers its
// component.
Preview::PreviewWordComponent& BuildPreviewWord(::Platform::Engine::GameObject& parent,
                                                const PreviewWordSettings& settings = {});
// Adds the spawner object "TempLettersSpawner" under `parent` (stretched over it, drawn above
// what comes before it) and answers its component.
TempLettersSpawner::TempLettersSpawnerDialPanelComponent& BuildTempLettersSpawner(
        ::Platform::Engine::GameObject& parent, float cellGap = 0.08f);

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
