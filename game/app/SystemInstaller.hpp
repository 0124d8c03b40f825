#pragma once
// The game's system installer (see BaseSystemInstaller for the framework's bindings): adds the
// environment component, found anywhere in the scene, also as BaseEnvironmentComponent, and
// the screens and dialogs machinery with the two openers, each the one in the scene.
#include "framework/environment/BaseSystemInstaller.hpp"

namespace Lantrove::GameSystem {

class SystemInstaller : public Tindrel::GameSystem::BaseSystemInstaller {
protected:
    void BindScreensAndDialogs(::Platform::DI::Container& container) override;
    void AdditionalInstallBindings(::Platform::DI::Container& container) override;
};

}  // namespace Lantrove::GameSystem
