#pragma once
// The game's system installer (see BaseSystemInstaller for the framework's bindings): adds the
// environment component, found anywhere in the scene, also as BaseEnvironmentComponent. The
// screen and dialog openers are bound by the screens module beside its types.
#include "framework/environment/BaseSystemInstaller.hpp"

namespace Lantrove::GameSystem {

class SystemInstaller : public Tindrel::GameSystem::BaseSystemInstaller {
protected:
    void AdditionalInstallBindings(Platform::DI::Container& container) override;
};

}  // namespace Lantrove::GameSystem
