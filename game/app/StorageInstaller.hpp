#pragma once
// Builds the player storage in a sub-container of the scene: the adapters through which the
// player record reaches the rest of the game (the environment's bus for its signals, the remote
// economy tunables, the game server client, the platform saved game, the pack list, the clock,
// the device language), then `Storage` itself, initialised at once.
//
// The platform game services are themselves injected with Storage, so the saved-game adapter
// finds them only when the record first saves.
#include "game/data/PlayerServices.hpp"
#include "game/online/RemoteEconomyConfig.hpp"

#include <memory>

namespace Platform::DI {
class Container;
class Injector;
class SignalBus;
}  // namespace Platform::DI

namespace Lantrove::App {

// The player record's signals, fired on the environment's bus.
class BusPlayerSignals final : public Data::Player::IPlayerSignals {
public:
    // `bus` (not owned) must outlive this object.
    explicit BusPlayerSignals(::Platform::DI::SignalBus& bus) : _bus(&bus) {}
    void Fire(Data::Player::PlayerSignal signal) override;

private:
    ::Platform::DI::SignalBus* _bus;
};

// The adapters handed to Storage; owned by the storage's sub-container.
class StorageServices {
public:
    explicit StorageServices(::Platform::DI::Injector& in);
    ~StorageServices();

    Data::Player::PlayerServices Services();

private:
    class LazyPlatformSaves;

    std::unique_ptr<BusPlayerSignals> _signals;
    std::unique_ptr<Data::Player::RemoteEconomyConfig> _remote;
    std::unique_ptr<LazyPlatformSaves> _platform;
    Data::Player::IServerSync* _server = nullptr;
    Data::Player::GameConfig _config;
    const ::Platform::Core::IClock* _clock = nullptr;
    std::string _language = "en";
};

// Installs StorageServices and Storage into `sub` (a child of the scene's container).
void InstallStorage(::Platform::DI::Container& sub);

}  // namespace Lantrove::App
