/*
 * Fetches the four game services from the injector and keeps them as plain pointers; until
 * Construct has run, the accessors for these services return null.
 */
#include "game/core/EnvironmentComponent.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::Environment {

void EnvironmentComponent::Construct(::Platform::DI::Injector& in) {
    _remoteConfig = in.Get<Environment::RemoteConfig>();
    _storage = in.Get<Data::Player::Storage>();
    _gameConfig = in.Get<GameConfigAsset>();
    _networks = in.Get<Network::WrapperNetworks>();
}

}  // namespace Lantrove::Environment
