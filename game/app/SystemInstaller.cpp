/*
 * Adds the game's own openers and environment component to the framework's bindings; all are
 * looked up in the scene, not created.
 */
#include "game/app/SystemInstaller.hpp"

#include "game/core/EnvironmentComponent.hpp"
#include "framework/screens/ScreensBindings.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"

namespace Lantrove::GameSystem {

void SystemInstaller::BindScreensAndDialogs(::Platform::DI::Container& c) {
    Tindrel::GameSystem::BindScreensAndDialogsControllers(c);
    c.Bind<ScreensOpenerComponent>().FromComponentInScene().AsSingle();
    c.Bind<DialogsOpenerComponent>().FromComponentInScene().AsSingle();
}

void SystemInstaller::AdditionalInstallBindings(::Platform::DI::Container& c) {
    using Environment::EnvironmentComponent;
    c.Bind<EnvironmentComponent>().FromComponentInScene().AsSingle();
    // Resolves through the binding above, so asking for the base type or the game's type gives the
    // same component.
    c.Bind<Tindrel::Environment::BaseEnvironmentComponent>().To<EnvironmentComponent>().FromResolve();
}

}  // namespace Lantrove::GameSystem
