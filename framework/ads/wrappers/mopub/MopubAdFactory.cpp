/*
 * Starts the mediation SDK and makes the wrappers that talk to it. AsyncInit subscribes to the
 * SDK's ready signal and then launches it; the signal's handler registers the units of the three
 * formats, gives up the subscription and reports completion. The token in _initToken is non-zero
 * only while that signal is awaited. The wrappers receive the same SDK, and the banner also gets
 * the clock for its on-screen time.
 */
#include "framework/ads/wrappers/mopub/MopubAdFactory.hpp"

#include "framework/ads/wrappers/mopub/MopubBannerAdWrapper.hpp"
#include "framework/ads/wrappers/mopub/MopubInterstitialAdWrapper.hpp"
#include "framework/ads/wrappers/mopub/MopubRewardedAdWrapper.hpp"

#include <utility>

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

using Platform::Services::AdFormat;

namespace {

std::vector<std::string> Identifiers(const std::vector<Data::AdIdData>& ids) {
    std::vector<std::string> result;
    for (const auto& id : ids) {
        result.push_back(id.Id);
    }
    return result;
}

}  // namespace

MopubAdFactory::MopubAdFactory(Platform::Services::LocalMopubSdk& sdk, const Platform::Core::IClock& clock,
                               std::vector<Platform::Services::MopubMediatedNetwork> mediatedNetworks)
        : _sdk(&sdk), _clock(&clock), _mediatedNetworks(std::move(mediatedNetworks)) {}

// The pending handler captures this object, so it must not stay subscribed after the factory is
// gone.
MopubAdFactory::~MopubAdFactory() {
    if (_initToken != 0) {
        _sdk->UnsubscribeInitialized(_initToken);
    }
}

void MopubAdFactory::AsyncInit(std::function<void()> done, const std::vector<Data::AdIdData>& rewardedIds,
                               const std::vector<Data::AdIdData>& interstitialIds,
                               const std::vector<Data::AdIdData>& bannerIds) {
    // A second call before the SDK is ready replaces the first: the earlier handler is dropped
    // together with its completion callback.
    if (_initToken != 0) {
        _sdk->UnsubscribeInitialized(_initToken);
    }
    // Subscribed before InitializeSdk, so a ready signal raised during that call is not missed.
    // The identifiers are captured by value because the lists are references that may be gone when
    // the signal comes.
    _initToken =
            _sdk->SubscribeInitialized([this, done = std::move(done), rewarded = Identifiers(rewardedIds),
                                        interstitial = Identifiers(interstitialIds), banner = Identifiers(bannerIds)] {
                _sdk->LoadPluginsForAdUnits(AdFormat::Rewarded, rewarded);
                _sdk->LoadPluginsForAdUnits(AdFormat::Interstitial, interstitial);
                _sdk->LoadPluginsForAdUnits(AdFormat::Banner, banner);
                // The token is zeroed before the call, so neither the destructor nor a later
                // AsyncInit unsubscribes it a second time.
                _sdk->UnsubscribeInitialized(std::exchange(_initToken, 0));
                if (done) {
                    done();
                }
            });
    Platform::Services::MopubSdkConfiguration configuration;
    // Example: with no banner units and interstitials "a" and "b", the start-up unit is "a",
    // whatever the rewarded list holds.
    configuration.adUnitId = !bannerIds.empty()         ? bannerIds.front().Id
                             : !interstitialIds.empty() ? interstitialIds.front().Id
                             : !rewardedIds.empty()     ? rewardedIds.front().Id
                                                        : std::string{};
    configuration.mediatedNetworks = _mediatedNetworks;
    _sdk->InitializeSdk(configuration);
}

std::unique_ptr<IBannerAdWrapper> MopubAdFactory::CreateBanner(const std::string& id,
                                                               Listeners::IAdWrapperListener& listener) {
    return std::make_unique<MopubBannerAdWrapper>(*_sdk, *_clock, id, listener);
}

std::unique_ptr<IInterstitialAdWrapper> MopubAdFactory::CreateInterstitial(
        const std::string& id, Listeners::IInterstitialAdWrapperListener& listener) {
    return std::make_unique<MopubInterstitialAdWrapper>(*_sdk, id, listener);
}

std::unique_ptr<IRewardedAdWrapper> MopubAdFactory::CreateRewarded(const std::string& id,
                                                                   Listeners::IRewardedAdWrapperListener& listener) {
    return std::make_unique<MopubRewardedAdWrapper>(*_sdk, id, listener);
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
