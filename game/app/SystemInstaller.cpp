#include "game/app/SystemInstaller.hpp"

#include "game/app/EnvironmentComponent.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"

namespace Lantrove::GameSystem {

void SystemInstaller::AdditionalInstallBindings(Platform::DI::Container& c) {
    using Environment::EnvironmentComponent;
    c.Bind<EnvironmentComponent>().FromComponentInScene().AsSingle();
    c.Bind<Tindrel::Environment::BaseEnvironmentComponent>().To<EnvironmentComponent>().FromResolve();
}

}  // namespace Lantrove::GameSystem
