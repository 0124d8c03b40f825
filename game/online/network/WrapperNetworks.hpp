#pragma once
// The holder of the three network services (game server client, platform game services,
// social network), reached as Env->Networks().
namespace Platform::DI {
class Injector;
}

namespace Lantrove::Environment::Network {
namespace Server {
class ServerHelper;
}
namespace Platform {
class BasePlatform;
}
namespace SocialNetwork {
class BaseSocialNetwork;
}

class WrapperNetworks {
public:
    explicit WrapperNetworks(::Platform::DI::Injector& in);

    Server::ServerHelper* ServerHelper() const { return _server; }
    Platform::BasePlatform* Platform() const { return _platform; }
    SocialNetwork::BaseSocialNetwork* Social() const { return _social; }

private:
    Server::ServerHelper* _server;
    Platform::BasePlatform* _platform;
    SocialNetwork::BaseSocialNetwork* _social;
};

}  // namespace Lantrove::Environment::Network
