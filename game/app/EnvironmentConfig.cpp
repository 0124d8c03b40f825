/*
 * Supplies ad units, screen-cover colours and ad-splash switches to the framework from the
 * environment settings, the player's storage, the remote configuration and the game's palettes.
 * The ad values are copied once in the constructor, while the cover and splash objects are built
 * on first request and then reused. Their callbacks read the current theme and switches through
 * this object, so they must not be called after it is destroyed.
 */
#include "game/app/EnvironmentConfig.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::Environment {

using ::Platform::Engine::Color;
using Theme::ColorPaletteType;

// With no settings bound, default-constructed ones are used, so the ad units still have values.
EnvironmentConfig::EnvironmentConfig(::Platform::DI::Injector& in)
        : EnvironmentConfig(
                  in.TryGet<EnvironmentSettings>() ? *in.TryGet<EnvironmentSettings>() : EnvironmentSettings{},
                  in.Get<Data::Player::Storage>(), in.Get<RemoteConfig>(), in.Get<GameConfigAsset>()) {}

EnvironmentConfig::EnvironmentConfig(const EnvironmentSettings& settings, Data::Player::Storage* storage,
                                     RemoteConfig* remote, const GameConfigAsset* gameConfig)
        : _settings(settings), _storage(storage), _remote(remote), _gameConfig(gameConfig) {
    _ads.MediationUrl = _settings.MediationAddress();
    _ads.BannerId = _settings.bannerId;
    _ads.InterstitialId = _settings.interstitialId;
    _ads.RewardedId = _settings.rewardedId;
}

const Tindrel::Environment::ChangeScreenConfig& EnvironmentConfig::ChangeScreen() {
    if (!_changeScreen) {
        _changeScreen = std::make_unique<Tindrel::Environment::ChangeScreenConfig>();
        _changeScreen->StartColor = [this](bool firstScreen) -> Color {
            if (firstScreen) {
                return _settings.firstScreenColor;
            }
            // Stands in when no asset was given; the colour is returned by value, so nothing
            // refers to this local afterwards.
            const GameConfigAsset fallback;
            const GameConfigAsset& config = _gameConfig != nullptr ? *_gameConfig : fallback;
            // Read at each call, so a theme changed during the run shows on the next cover;
            // without storage it is theme 1.
            const std::int32_t theme = _storage != nullptr ? _storage->Player().Settings().Theme() : 1;
            return config.Palette(Theme::ThemeFromNumber(theme)).GetColor(ColorPaletteType::ChangeBackground);
        };
    }
    return *_changeScreen;
}

const Tindrel::Environment::AdsSplashConfig& EnvironmentConfig::AdsSplash() {
    if (!_adsSplash) {
        _adsSplash = std::make_unique<Tindrel::Environment::AdsSplashConfig>();
        _adsSplash->ShowSplashBeforeInterstitial = [this] {
            return _remote != nullptr ? _remote->ShowSplashBeforeInterstitial() : true;
        };
        _adsSplash->ShowSplashBeforeRewarded = [this] {
            return _remote != nullptr ? _remote->ShowSplashBeforeRewarded() : true;
        };
    }
    return *_adsSplash;
}

}  // namespace Lantrove::Environment
