#pragma once
// The platform panel's scene objects, built into the settings dialog's place for it: "Platform"
// (PlatformPanel) with the buttons "SignIn", "Achievements", "Leaderboards" and "SignOut", each
// an image with its press area "Image" and its localised "Label".
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::Common::Platform {

class PlatformPanel;

PlatformPanel& BuildPlatformPanel(::Platform::Engine::GameObject& parent);

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
