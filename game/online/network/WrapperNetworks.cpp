/*
 * Fetches the three network services from the injector once, at construction, and hands out those
 * same pointers afterwards, without owning or replacing the services behind them.
 */
#include "game/online/network/WrapperNetworks.hpp"

#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/BaseSocialNetwork.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::Environment::Network {

WrapperNetworks::WrapperNetworks(::Platform::DI::Injector& in)
        : _server(in.Get<Server::ServerHelper>()),
          _platform(in.Get<Platform::BasePlatform>()),
          _social(in.Get<SocialNetwork::BaseSocialNetwork>()) {}

}  // namespace Lantrove::Environment::Network
