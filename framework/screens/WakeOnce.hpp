#pragma once
// Screens and dialogs are switched off by their controllers while the scene is still waking:
// their own components would then first wake when they are first shown, after their controllers
// had already set them up. Waking them once, then switching them off, gives every screen and
// dialog its Awake (and one OnEnable/OnDisable) before anything else touches it.
#include "platform/engine/GameObject.hpp"

namespace Tindrel::GameSystem {

// Wakes `object` and everything below it now, unless it lies under an inactive parent (it then
// wakes when that parent does). Leaves it active; the caller switches it off.
inline void WakeOnce(Platform::Engine::GameObject& object) {
    if (object.ActiveSelf()) {
        object.SetActive(false);
    }
    object.SetActive(true);
}

}  // namespace Tindrel::GameSystem
