#pragma once
// The ad networks of the run: starts the ones the unit lists name and makes the wrapper of a
// unit at its network. One instance for the whole run, owned by the composition root (there is
// no process-wide instance: the networks it holds are owned there too).
#include "framework/ads/wrappers/IAdNetworkFactory.hpp"

#include <functional>
#include <memory>

namespace Tindrel::Environment::Ads::Wrappers {

class AdFactory {
public:
    // Either factory may be null (that network is absent: its units never load).
    AdFactory(std::unique_ptr<IAdNetworkFactory> yandex, std::unique_ptr<IAdNetworkFactory> mopub);

    // Starts every network named in the three lists (in order of first appearance: rewarded,
    // interstitial, banner) and runs `action` once when all are ready; at once when none is
    // named. A network without a factory counts as ready.
    void InitFactories(std::function<void()> action, const std::vector<Data::AdIdData>& rewardedIds,
                       const std::vector<Data::AdIdData>& interstitialIds,
                       const std::vector<Data::AdIdData>& bannerIds);

    IAdNetworkFactory* GetFactory(Data::AdNetwork network) const;

    // Nothing for a unit of the Unknown network or of an absent one.
    std::unique_ptr<IBannerAdWrapper> CreateBanner(const Data::AdIdData& id, Listeners::IAdWrapperListener& listener);
    std::unique_ptr<IInterstitialAdWrapper> CreateInterstitial(const Data::AdIdData& id,
                                                               Listeners::IInterstitialAdWrapperListener& listener);
    std::unique_ptr<IRewardedAdWrapper> CreateRewarded(const Data::AdIdData& id,
                                                       Listeners::IRewardedAdWrapperListener& listener);

private:
    std::unique_ptr<IAdNetworkFactory> _yandexAdFactory;
    std::unique_ptr<IAdNetworkFactory> _mopubAdFactory;
};

}  // namespace Tindrel::Environment::Ads::Wrappers
