#include "game/online/network/ServerHelper.hpp"

#include "platform/di/Injector.hpp"

namespace Lantrove::Environment::Network::Server {

ServerHelper::ServerHelper(::Platform::DI::Injector& in) : _serverManager(in.Get<ServerRequestManager>()) {}

}  // namespace Lantrove::Environment::Network::Server
