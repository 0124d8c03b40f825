#pragma once
// The game screen's installer: declares the screen's own signal (SomeGameActionSignal, "the
// player did something here", which the idle timers of the video hint and the tutorial
// listen to) and binds the one CurrentGameData every component of the screen shares. Put it on
// the screen's object and add it to the object's context.
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

#include <memory>

namespace Lantrove::Data::Player {
class IEconomyConfig;
}

namespace Lantrove::GameSystem::Screens::Game {

class GameInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    GameInstaller();
    ~GameInstaller() override;
    void InstallBindings(::Platform::DI::Container& container) override;

private:
    // The remote configuration as the level state reads it; lives as long as the screen.
    std::unique_ptr<Lantrove::Data::Player::IEconomyConfig> _economy;
};

}  // namespace Lantrove::GameSystem::Screens::Game
