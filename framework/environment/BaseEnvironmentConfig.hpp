#pragma once
// The environment's configuration as the framework sees it: the ad units, the colour of the
// screen-change cover, and the ads-splash switches. The game's EnvironmentConfig fills it from
// its settings and the remote configuration.
#include "platform/engine/Math.hpp"

#include <functional>
#include <string>

namespace Tindrel::Environment {

// The mediation-configuration endpoint and the default ad units.
struct AdsConfig {
    std::string MediationUrl;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedId;
};

struct ChangeScreenConfig {
    // The cover's colour; the argument tells whether this is the first screen of the run.
    std::function<Platform::Engine::Color(bool firstScreen)> StartColor;
};

struct AdsSplashConfig {
    std::function<bool()> ShowSplashBeforeInterstitial;
    std::function<bool()> ShowSplashBeforeRewarded;
};

class BaseEnvironmentConfig {
public:
    virtual ~BaseEnvironmentConfig() = default;
    virtual const AdsConfig& Ads() const = 0;
    virtual const ChangeScreenConfig& ChangeScreen() = 0;
    virtual const AdsSplashConfig& AdsSplash() = 0;
};

}  // namespace Tindrel::Environment
