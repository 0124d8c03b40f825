/*
 * Declares the entry point through which the game starts this network and obtains its banner,
 * interstitial and rewarded wrappers. The factory holds two borrowed pointers and passes them on
 * to the wrappers it creates, keeping no record of those wrappers afterwards.
 */
#pragma once
// The second network: it needs no start-up, so AsyncInit completes at once.
#include "framework/ads/wrappers/IAdNetworkFactory.hpp"
#include "platform/core/Clock.hpp"
#include "platform/services/LocalAdNetwork.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

class YandexAdFactory final : public IAdNetworkFactory {
public:
    // `network` and `clock` must outlive the factory and its wrappers.
    YandexAdFactory(Platform::Services::LocalAdNetwork& network, const Platform::Core::IClock& clock)
            : _network(&network), _clock(&clock) {}

    // The callback runs inside this call, before it returns, so the caller must have its own state
    // ready first. An empty function is accepted, and the three id lists are ignored because units
    // are named one by one in the Create methods.
    void AsyncInit(std::function<void()> done, const std::vector<Data::AdIdData>&, const std::vector<Data::AdIdData>&,
                   const std::vector<Data::AdIdData>&) override {
        if (done) {
            done();
        }
    }
    std::unique_ptr<IBannerAdWrapper> CreateBanner(const std::string& id,
                                                   Listeners::IAdWrapperListener& listener) override;
    std::unique_ptr<IInterstitialAdWrapper> CreateInterstitial(
            const std::string& id, Listeners::IInterstitialAdWrapperListener& listener) override;
    std::unique_ptr<IRewardedAdWrapper> CreateRewarded(const std::string& id,
                                                       Listeners::IRewardedAdWrapperListener& listener) override;

private:
    Platform::Services::LocalAdNetwork* _network;
    const Platform::Core::IClock* _clock;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
