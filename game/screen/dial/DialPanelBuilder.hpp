#pragma once
// Builds the letter dial of the game screen under a parent rectangle: the translucent disc, the
// connector line, the tile layout with its pool (round tiles, bold letters), the dial's tutorial
// pointer on top and the keyboard input. The dial fills `parent`; the disc and the tiles take
// the largest circle that fits, centred. Sizes are in reference-canvas units (1080 x 1920).
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

class DialPanelComponent;

struct DialPanelSettings {
    // Inset of the tiles' circle from the disc's rim.
    float padding = 18;
    float minChildRadius = 40;
    float maxChildRadius = 150;
    // The connector's stroke.
    float lineWidth = 18;
};

// The object "DialPanel" (stretched over `parent`) with the DialPanelComponent the game
// controller talks to. Call inside the scene's build scope.
DialPanelComponent& BuildDialPanel(::Platform::Engine::GameObject& parent, const DialPanelSettings& settings = {});

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
