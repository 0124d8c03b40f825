#pragma once
// The game's advertising: the pacing of interstitials (per-placement gaps and chances from the
// remote configuration, counted from the start of the last one and reset at every session
// start), the no-ads flag, the not-a-bot flag and the player's experience, the rewarded
// video's bookkeeping (statistics, achievement), and the analytics of every ad. The container
// exposes it as the framework's BaseAdvertisingComponent.
#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/services/Analytics.hpp"

#include <cstdint>
#include <string>

namespace Platform::Core {
class Random;
}
namespace Lantrove::Data::Player {
class Storage;
}
namespace Lantrove::Environment::Network::Platform {
class BasePlatform;
}

namespace Lantrove::Environment {
class RemoteConfig;
}

namespace Lantrove::Environment::Ads {

// "StartFromPacksList", ... ; "Unknown" for a number that names no placement.
std::string PlaceInterstitialName(std::int32_t place);

class Advertising final : public Tindrel::Environment::Ads::BaseAdvertisingComponent {
public:
    bool CanShowInterstitial(std::int32_t place) const override;
    bool IsMustShowInterstitialNow(std::int32_t place) const override;

    void OnAdBannerClick() override;
    void OnAdInterstitialClick() override;
    void OnAdInterstitialClose() override;
    void OnAdRewardedClick() override;
    void OnAdRewardedComplete() override;
    void OnAdRewardedStatusChanged() override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

    bool CanShowBanner() const override;
    void OnAdBannerShow() override;
    void UpdateTimeInterstitialShown() override;
    void OnAdInterstitialShow(std::int32_t place) override;
    void OnAdRewardedStart(const std::string& place) override;

private:
    ::Platform::Services::AnalyticsParams InterstitialParams(bool withTimes, bool withClicks) const;

    Data::Player::Storage* _storage = nullptr;
    RemoteConfig* _remoteConfig = nullptr;
    Network::Platform::BasePlatform* _platform = nullptr;
    ::Platform::Core::Random* _random = nullptr;

    ::Platform::Core::DateTime _timeRunShowInterstitial;
    double _gameTimeRunShowInterstitial = 0;
    std::int32_t _countInterstitialClicksFromRun = 0;
    std::int32_t _countInterstitialClicksFromShow = 0;
    std::int32_t _placeInterstitial = 0;
    std::string _placeRewarded;
};

}  // namespace Lantrove::Environment::Ads
