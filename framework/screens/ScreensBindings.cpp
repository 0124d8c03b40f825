/*
 * Binds each type to one component found in the scene, so everything that injects it shares the
 * same instance.
 */
#include "framework/screens/ScreensBindings.hpp"

#include "framework/screens/ChangeScreenComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "framework/screens/IAdsSplashController.hpp"
#include "framework/screens/ScreensController.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"

namespace Tindrel::GameSystem {

void BindScreensAndDialogsControllers(Platform::DI::Container& c) {
    // Bound by interface, so whichever implementation the scene holds, the null controller
    // included, serves both the screens and the dialogs controller.
    c.Bind<IAdsSplashController>().FromComponentInScene().AsSingle();
    c.Bind<ChangeScreenComponent>().FromComponentInScene().AsSingle();
    c.Bind<ScreensController>().FromComponentInScene().AsSingle();
    c.Bind<DialogsController>().FromComponentInScene().AsSingle();
}

}  // namespace Tindrel::GameSystem
