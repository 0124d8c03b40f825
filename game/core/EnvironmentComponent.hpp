#pragma once
// The game's environment: everything a game component reaches through `Env`. Adds to the
// framework's part (configuration, the environment's bus, sound, advertising) the remote
// configuration, the player storage, the game configuration asset and the network services.
// All injected from the game scene's context; read-only to others.
#include "framework/environment/BaseEnvironmentComponent.hpp"

namespace Lantrove::Data::Player {
class Storage;
}
namespace Lantrove::Environment::Network {
class WrapperNetworks;
}
namespace Lantrove {
class GameConfigAsset;
}

namespace Lantrove::Environment {

class RemoteConfig;

class EnvironmentComponent final : public Tindrel::Environment::BaseEnvironmentComponent {
public:
    Environment::RemoteConfig* RemoteConfig() const { return _remoteConfig; }
    Data::Player::Storage* Storage() const { return _storage; }
    const GameConfigAsset* GameConfig() const { return _gameConfig; }
    Network::WrapperNetworks* Networks() const { return _networks; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    Environment::RemoteConfig* _remoteConfig = nullptr;
    Data::Player::Storage* _storage = nullptr;
    const GameConfigAsset* _gameConfig = nullptr;
    Network::WrapperNetworks* _networks = nullptr;
};

}  // namespace Lantrove::Environment
