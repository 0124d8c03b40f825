#pragma once
// What the host can do for the game beyond drawing and input; each may be empty (then nothing
// is done: a desktop window has no sleep time-out of its own and takes one pointer). The
// composition root binds one instance in the project container; the loading scene and the
// close-application button read it.
#include <functional>
#include <string>

namespace Lantrove::GameSystem {

struct DeviceHooks {
    std::function<void()> KeepScreenAwake;
    std::function<void(bool enabled)> SetMultiTouch;
    // Sends the game to the background without quitting (the desktop minimises the window).
    std::function<void()> MoveTaskToBack;
    // Opens an address in the system's browser (the desktop hands it to SDL's URL opener, never
    // to a shell); false when it could not.
    std::function<bool(const std::string& url)> OpenUrl;
};

}  // namespace Lantrove::GameSystem
