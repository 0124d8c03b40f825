#pragma once
// The game server client as the rest of the game reaches it, and the scene component that
// will carry its request queue. Saving the player record tells the client through
// RestoreAndSaveData(), which does nothing: the game sends no data request on save.
#include "framework/components/BaseTindrelComponent.hpp"
#include "game/data/PlayerServices.hpp"

namespace Platform::DI {
class Injector;
}

namespace Lantrove::Environment::Network::Server {

// The scene component under the environment object on which the server's requests run
// (their routines need a component). It holds no queue yet: the game server client is not
// part of this build.
class ServerRequestManager final : public Tindrel::Components::BaseTindrelComponent {};

class ServerHelper final : public Lantrove::Data::Player::IServerSync {
public:
    explicit ServerHelper(::Platform::DI::Injector& in);

    void RestoreAndSaveData() override {}
    ServerRequestManager* RequestManager() const { return _serverManager; }

private:
    ServerRequestManager* _serverManager = nullptr;
};

}  // namespace Lantrove::Environment::Network::Server
