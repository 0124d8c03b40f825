#pragma once
// The game's environment configuration: the ad units and the mediation address from the
// environment settings, the cover colour (the fixed first-screen colour, then the palette's
// ChangeBackground of the stored theme), and the ads-splash switches of the remote
// configuration, read at each call.
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "game/app/EnvironmentSettings.hpp"

#include <memory>

namespace Platform::DI {
class Injector;
}
namespace Lantrove::Data::Player {
class Storage;
}
namespace Lantrove {
class GameConfigAsset;
}

namespace Lantrove::Environment {

class RemoteConfig;

class EnvironmentConfig final : public Tindrel::Environment::BaseEnvironmentConfig {
public:
    explicit EnvironmentConfig(::Platform::DI::Injector& in);
    // The parts as plain pointers (tests); any may be null (then defaults).
    EnvironmentConfig(const EnvironmentSettings& settings, Data::Player::Storage* storage, RemoteConfig* remote,
                      const GameConfigAsset* gameConfig);

    const Tindrel::Environment::AdsConfig& Ads() const override { return _ads; }
    const Tindrel::Environment::ChangeScreenConfig& ChangeScreen() override;
    const Tindrel::Environment::AdsSplashConfig& AdsSplash() override;

private:
    EnvironmentSettings _settings;
    Data::Player::Storage* _storage;
    RemoteConfig* _remote;
    const GameConfigAsset* _gameConfig;
    Tindrel::Environment::AdsConfig _ads;
    std::unique_ptr<Tindrel::Environment::ChangeScreenConfig> _changeScreen;
    std::unique_ptr<Tindrel::Environment::AdsSplashConfig> _adsSplash;
};

}  // namespace Lantrove::Environment
