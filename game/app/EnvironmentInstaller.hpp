#pragma once
// The environment's installer, on the environment object beside EnvironmentComponent (whose
// children carry the sound manager, the advertising component and the server request
// manager). Declares the environment signals, then binds, each a single instance:
//   1. BaseEnvironmentConfig -> EnvironmentConfig (with the environment settings);
//   2. RemoteConfig, also as BaseRemoteConfig, initialised at start;
//   3. BaseSoundManager -> the one among the environment object's children;
//   4. BaseAdvertisingComponent -> the one among the environment object's children;
//   5. Storage, built in a sub-container (StorageInstaller);
//   6. ServerSettings (the two service addresses), ServerHelper, and the ServerRequestManager
//      among the environment object's children;
//   7. BasePlatform -> DesktopPlatform (the desktop's game services with a cloud folder) and
//      BaseSocialNetwork -> LocalSocialNetwork (no network to sign in to), each initialised at
//      start;
//   8. WrapperNetworks.
#include "game/app/EnvironmentSettings.hpp"
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::Environment {

class EnvironmentInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    explicit EnvironmentInstaller(EnvironmentSettings settings = {}) : _settings(std::move(settings)) {}
    void InstallBindings(::Platform::DI::Container& container) override;

private:
    EnvironmentSettings _settings;
};

}  // namespace Lantrove::Environment
