#pragma once
// The mediating network: started once with the start-up unit (the first banner unit, else the
// first interstitial, else the first rewarded one) and the two mediated networks of the
// settings; when the SDK reports it is ready the units are registered per format and the
// start-up completes.
#include "framework/ads/wrappers/IAdNetworkFactory.hpp"
#include "platform/core/Clock.hpp"
#include "platform/services/LocalMopubSdk.hpp"

#include <vector>

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

class MopubAdFactory final : public IAdNetworkFactory {
public:
    // `sdk` and `clock` must outlive the factory and its wrappers.
    MopubAdFactory(Platform::Services::LocalMopubSdk& sdk, const Platform::Core::IClock& clock,
                   std::vector<Platform::Services::MopubMediatedNetwork> mediatedNetworks);
    ~MopubAdFactory() override;

    void AsyncInit(std::function<void()> done, const std::vector<Data::AdIdData>& rewardedIds,
                   const std::vector<Data::AdIdData>& interstitialIds,
                   const std::vector<Data::AdIdData>& bannerIds) override;
    std::unique_ptr<IBannerAdWrapper> CreateBanner(const std::string& id,
                                                   Listeners::IAdWrapperListener& listener) override;
    std::unique_ptr<IInterstitialAdWrapper> CreateInterstitial(
            const std::string& id, Listeners::IInterstitialAdWrapperListener& listener) override;
    std::unique_ptr<IRewardedAdWrapper> CreateRewarded(const std::string& id,
                                                       Listeners::IRewardedAdWrapperListener& listener) override;

private:
    Platform::Services::LocalMopubSdk* _sdk;
    const Platform::Core::IClock* _clock;
    std::vector<Platform::Services::MopubMediatedNetwork> _mediatedNetworks;
    int _initToken = 0;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
