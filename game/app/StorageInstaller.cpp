/*
 * Gives the player record its links to the rest of the game and creates it. InstallStorage binds
 * StorageServices and a factory for Storage; the factory resolves the adapters, passes them on as
 * a bundle of pointers and initialises the record. From then on the record's signals go out over
 * the bus, and its platform saves go through an adapter that looks up its target late.
 */
#include "game/app/StorageInstaller.hpp"

#include "framework/environment/Signals.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "platform/core/Device.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"

namespace Lantrove::App {

using Data::Player::PlayerSignal;
namespace Env = Tindrel::Environment;

void BusPlayerSignals::Fire(PlayerSignal signal) {
    // There is no default case: a signal added to the enum needs its own case here, or it is
    // dropped without a message.
    switch (signal) {
        case PlayerSignal::CountHintsUpdate:
            _bus->Fire(Env::CountHintsUpdateSignal{});
            break;
        case PlayerSignal::NoAdsUpdate:
            _bus->Fire(Env::NoAdsUpdateSignal{});
            break;
        case PlayerSignal::ThemeUpdate:
            _bus->Fire(Env::ThemeUpdateSignal{});
            break;
        case PlayerSignal::CrossPromoUpdate:
            _bus->Fire(Env::CrossPromoUpdateSignal{});
            break;
        case PlayerSignal::NotCylonUpdate:
            _bus->Fire(Env::NotCylonUpdateSignal{});
            break;
        case PlayerSignal::DataRestore:
            _bus->Fire(Env::DataRestoreSignal{});
            break;
        case PlayerSignal::LocaleChanged:
            _bus->Fire(Env::LocaleChangedSignal{});
            break;
    }
}

// Finds the platform game services of the scene at the first save that needs them.
class StorageServices::LazyPlatformSaves final : public Data::Player::IPlatformSaves {
public:
    explicit LazyPlatformSaves(::Platform::DI::Container& context) : _context(&context) {}
    void SaveData() override {
        // Resolving at construction would form a circle, as the platform services need Storage
        // themselves. A failed lookup is not remembered, so each save tries again until one
        // succeeds; until then saving to the platform does nothing.
        if (_platform == nullptr) {
            _platform = _context->TryResolve<Environment::Network::Platform::BasePlatform>();
        }
        if (_platform != nullptr) {
            _platform->SaveData();
        }
    }

private:
    ::Platform::DI::Container* _context;  // the storage's sub-container; outlives this object
    Environment::Network::Platform::BasePlatform* _platform = nullptr;
};

StorageServices::StorageServices(::Platform::DI::Injector& in)
        : _signals(std::make_unique<BusPlayerSignals>(in.Bus())),
          _platform(std::make_unique<LazyPlatformSaves>(in.Context())),
          _server(in.TryGet<Environment::Network::Server::ServerHelper>()),
          _clock(in.TryGet<::Platform::Core::IClock>()) {
    // Without a remote config the pointer stays null and is passed on as null.
    if (auto* remote = in.TryGet<Environment::RemoteConfig>()) {
        _remote = std::make_unique<Data::Player::RemoteEconomyConfig>(*remote);
    }
    if (auto* config = in.TryGet<GameConfigAsset>()) {
        _config.Packs = config->Packs();
        _config.Palettes = config->palettes;
    } else {
        GameConfigAsset builtIn;
        _config.Packs = builtIn.Packs();
        _config.Palettes = builtIn.palettes;
    }
    if (auto* device = in.TryGet<::Platform::Core::Device>()) {
        _language = device->SystemLanguage();
    } else {
        _language = ::Platform::Core::Device().SystemLanguage();
    }
}

// Defined here because LazyPlatformSaves is complete only in this file, and unique_ptr needs the
// complete type to delete it.
StorageServices::~StorageServices() = default;

// The pointers in the result are borrowed: this object must outlive whoever holds them. Remote,
// Server and Clock may be null.
Data::Player::PlayerServices StorageServices::Services() {
    Data::Player::PlayerServices s;
    s.Signals = _signals.get();
    s.Remote = _remote.get();
    s.Server = _server;
    s.Platform = _platform.get();
    s.Config = &_config;
    s.Clock = _clock;
    s.SystemLanguage = _language;
    return s;
}

void InstallStorage(::Platform::DI::Container& sub) {
    sub.Bind<StorageServices>();
    sub.Bind<Data::Player::Storage>().FromMethod(
            [](::Platform::DI::Injector& in) -> std::unique_ptr<Data::Player::Storage> {
                auto* prefs = in.Get<Data::Player::Preferences>();
                auto* resources = in.Get<Data::Preset::IResourceReader>();
                auto* services = in.Get<StorageServices>();
                // Without any one of these there is no record, and whoever resolves Storage gets
                // null. The random source, in contrast, is optional.
                if (prefs == nullptr || resources == nullptr || services == nullptr) {
                    LOG_ERROR("storage: the preferences store or the resources are not bound; no player record");
                    return nullptr;
                }
                auto storage = std::make_unique<Data::Player::Storage>(*prefs, *resources, services->Services(),
                                                                       in.TryGet<::Platform::Core::Random>());
                // Runs before the storage is handed out, so nobody receives an uninitialised
                // record.
                storage->Init();
                return storage;
            });
}

}  // namespace Lantrove::App
