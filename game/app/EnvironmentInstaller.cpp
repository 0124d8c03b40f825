/*
 * Registers the services of the environment in the container, passing on the settings it holds and
 * looking up the component services below its own object. The settings reach the services by two
 * routes: whole, as a bound instance, and as the two addresses of the server settings.
 */
#include "game/app/EnvironmentInstaller.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "game/app/EnvironmentConfig.hpp"
#include "game/app/StorageInstaller.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/DesktopPlatform.hpp"
#include "game/online/network/BaseSocialNetwork.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::Environment {

void EnvironmentInstaller::InstallBindings(::Platform::DI::Container& c) {
    Tindrel::Environment::DeclareEnvironmentSignals(c);

    // A copy is bound, because the server settings below still read the member. EnvironmentConfig
    // looks this instance up and would fall back to built-in values without it.
    c.Bind<EnvironmentSettings>().FromInstance(std::make_unique<EnvironmentSettings>(_settings));
    c.Bind<Tindrel::Environment::BaseEnvironmentConfig>().To<EnvironmentConfig>();

    // Both keys are needed: EnvironmentConfig asks for the concrete type, while framework code can
    // ask for the base.
    c.Bind<RemoteConfig, Tindrel::Environment::RemoteConfig::BaseRemoteConfig>().To<RemoteConfig>().InitializeAtStart();

    // The component lookups below start from the object this installer sits on, so those
    // components must be placed under it.
    const ::Platform::Engine::GameObject& environment = Object();
    c.Bind<Tindrel::Sound::BaseSoundManager>().FromComponentInChildrenOf(environment).AsSingle();
    c.Bind<Tindrel::Environment::Ads::BaseAdvertisingComponent>().FromComponentInChildrenOf(environment).AsSingle();

    c.Bind<Data::Player::Storage>().FromSubContainer(&App::InstallStorage);

    c.Bind<Network::Server::ServerSettings>().FromInstance(
            std::make_unique<Network::Server::ServerSettings>(Network::Server::ServerSettings{
                    .serverUrl = _settings.serverUrl, .crossPromoUrl = _settings.crossPromoUrl}));
    c.Bind<Network::Server::ServerHelper>();
    c.Bind<Network::Server::ServerRequestManager>().FromComponentInChildrenOf(environment).AsSingle();

    c.Bind<Network::Platform::BasePlatform>().To<Network::Platform::DesktopPlatform>().InitializeAtStart();
    c.Bind<Network::SocialNetwork::BaseSocialNetwork>()
            .To<Network::SocialNetwork::LocalSocialNetwork>()
            .InitializeAtStart();

    c.Bind<Network::WrapperNetworks>();
}

}  // namespace Lantrove::Environment
