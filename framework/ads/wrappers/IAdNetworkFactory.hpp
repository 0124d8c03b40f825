#pragma once
// One ad network: its start-up and the wrappers it makes for its units.
#include "framework/ads/data/AdIdData.hpp"
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tindrel::Environment::Ads::Wrappers {

class IAdNetworkFactory {
public:
    virtual ~IAdNetworkFactory() = default;
    // Starts the network for the given units (this network's only, in list order); `done`
    // runs once when it is ready.
    virtual void AsyncInit(std::function<void()> done, const std::vector<Data::AdIdData>& rewardedIds,
                           const std::vector<Data::AdIdData>& interstitialIds,
                           const std::vector<Data::AdIdData>& bannerIds) = 0;
    // `listener` must outlive the wrapper.
    virtual std::unique_ptr<IBannerAdWrapper> CreateBanner(const std::string& id,
                                                           Listeners::IAdWrapperListener& listener) = 0;
    virtual std::unique_ptr<IInterstitialAdWrapper> CreateInterstitial(
            const std::string& id, Listeners::IInterstitialAdWrapperListener& listener) = 0;
    virtual std::unique_ptr<IRewardedAdWrapper> CreateRewarded(const std::string& id,
                                                               Listeners::IRewardedAdWrapperListener& listener) = 0;
};

}  // namespace Tindrel::Environment::Ads::Wrappers
