#pragma once
// The scene's bindings of the screens and dialogs machinery (called by the system installer):
// the ads splash controller, the cover and the two controllers, each the one in the scene.
namespace Platform::DI {
class Container;
}

namespace Tindrel::GameSystem {

void BindScreensAndDialogsControllers(Platform::DI::Container& container);

}  // namespace Tindrel::GameSystem
