#pragma once
// The scene's system installer: the signal bus of the scene's context with its two system
// signals, the lookups the screens and dialogs need, and the four tagged convention bindings
// behind InjectFromSibling / InjectFromChildren / InjectFromParent / InjectArrayFromChildren.
// It is a component of the scene's context object, handed to the scene context as one of its
// installers; the game's SystemInstaller adds its own bindings in AdditionalInstallBindings.
//
// Bindings, in order:
//   1. the system signals (OnAnyDialogClosedSignal, then OnScreenResumeAfterDialogSignal);
//   2-4. the ads splash controller, the screen and dialog controllers, the cover and the two
//      controllers of screens and dialogs: bound by BindScreensAndDialogs, which the screens
//      module overrides (those types live there);
//   5. Canvas: the nearest canvas among the injected component's parents;
//   6. CanvasGroup and RectTransform: the ones of the injected component's own object;
//   7. the four InjectFromPlaceEnum lookups, for every engine component type;
//   8. AdditionalInstallBindings.
// Every lookup is resolved afresh for each injection.
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

namespace Tindrel::GameSystem {

class BaseSystemInstaller : public Platform::Engine::Component, public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::Container& container) final;

protected:
    // Steps 2 to 4 (nothing here).
    virtual void BindScreensAndDialogs(Platform::DI::Container& /*container*/) {}
    virtual void AdditionalInstallBindings(Platform::DI::Container& container) = 0;
};

}  // namespace Tindrel::GameSystem
