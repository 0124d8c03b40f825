#pragma once
// The platform panel's scene objects, built into the settings dialog's place for it: "Platform"
// (PlatformPanel) with the buttons "SignIn", "Achievements", "Leaderboards" and "SignOut", the
// design's secondary buttons (the press area "Image" and the localised "Label"): sign in alone
// while signed out; while signed in the services' two screens in a row over sign out.
#include "framework/ui/ShapeStyle.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Common::Platform {

class PlatformPanel;

// The room the panel takes in the settings dialog, reference units high.
inline constexpr float PlatformPanelHeight =
        2 * Tindrel::UI::Size::SmallButtonHeight + Tindrel::UI::Space::Small + 2 * Tindrel::UI::Space::Medium;

// The panel covers `parent` and spreads its buttons over the parent's width.
PlatformPanel& BuildPlatformPanel(::Platform::Engine::GameObject& parent);

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
