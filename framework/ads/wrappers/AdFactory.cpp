/*
 * Sends each ad unit to the factory of the network named in it and joins the start-up of several
 * networks into one completion. InitFactories collects the distinct networks, sets a shared
 * counter to their number and hands each factory only its own units; the last network to report
 * runs the caller's action. The create methods go through GetFactory and return null when it finds
 * no factory.
 */
#include "framework/ads/wrappers/AdFactory.hpp"

#include <algorithm>

namespace Tindrel::Environment::Ads::Wrappers {

using Data::AdIdData;
using Data::AdNetwork;

namespace {

// Calls the action once, when the count goes from 1 to 0.
struct Countdown {
    int count = 0;
    std::function<void()> action;
    void Tick() {
        // Ticks that arrive after zero change nothing.
        if (count <= 0) {
            return;
        }
        if (--count == 0 && action) {
            // Moved out before it runs, so that what the action captured is released when this
            // call ends, even if a network keeps its callback for longer.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

std::vector<AdIdData> OfNetwork(const std::vector<AdIdData>& ids, AdNetwork network) {
    std::vector<AdIdData> result;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(result),
                 [network](const AdIdData& id) { return id.Network == network; });
    return result;
}

}  // namespace

AdFactory::AdFactory(std::unique_ptr<IAdNetworkFactory> yandex, std::unique_ptr<IAdNetworkFactory> mopub)
        : _yandexAdFactory(std::move(yandex)), _mopubAdFactory(std::move(mopub)) {}

void AdFactory::InitFactories(std::function<void()> action, const std::vector<AdIdData>& rewardedIds,
                              const std::vector<AdIdData>& interstitialIds, const std::vector<AdIdData>& bannerIds) {
    // Example: a Mopub rewarded unit, a Yandex interstitial and a Mopub banner give Mopub, Yandex
    // and a count of 2.
    std::vector<AdNetwork> networks;
    for (const auto* list : {&rewardedIds, &interstitialIds, &bannerIds}) {
        for (const AdIdData& id : *list) {
            if (std::find(networks.begin(), networks.end(), id.Network) == networks.end()) {
                networks.push_back(id.Network);
            }
        }
    }
    if (networks.empty()) {
        if (action) {
            action();
        }
        return;
    }
    // Shared: a network may finish after this call returns.
    auto countdown = std::make_shared<Countdown>(Countdown{static_cast<int>(networks.size()), std::move(action)});
    // The counter already holds the full number here, so a network that finishes inside its own
    // AsyncInit cannot complete the start-up before the others have been asked.
    for (AdNetwork network : networks) {
        IAdNetworkFactory* factory = GetFactory(network);
        if (factory == nullptr) {
            // An absent network must still tick, or the count would never reach zero. With two
            // networks and one absent, it goes from 2 to 1 here and to 0 when the other reports.
            countdown->Tick();
            continue;
        }
        factory->AsyncInit([countdown] { countdown->Tick(); }, OfNetwork(rewardedIds, network),
                           OfNetwork(interstitialIds, network), OfNetwork(bannerIds, network));
    }
}

IAdNetworkFactory* AdFactory::GetFactory(AdNetwork network) const {
    switch (network) {
        case AdNetwork::Yandex:
            return _yandexAdFactory.get();
        case AdNetwork::Mopub:
            return _mopubAdFactory.get();
        case AdNetwork::Unknown:
            break;
    }
    // The Unknown network ends here; callers must check for null, as they must for a known network
    // built without a factory.
    return nullptr;
}

std::unique_ptr<IBannerAdWrapper> AdFactory::CreateBanner(const AdIdData& id, Listeners::IAdWrapperListener& listener) {
    IAdNetworkFactory* factory = GetFactory(id.Network);
    return factory != nullptr ? factory->CreateBanner(id.Id, listener) : nullptr;
}

std::unique_ptr<IInterstitialAdWrapper> AdFactory::CreateInterstitial(
        const AdIdData& id, Listeners::IInterstitialAdWrapperListener& listener) {
    IAdNetworkFactory* factory = GetFactory(id.Network);
    return factory != nullptr ? factory->CreateInterstitial(id.Id, listener) : nullptr;
}

std::unique_ptr<IRewardedAdWrapper> AdFactory::CreateRewarded(const AdIdData& id,
                                                              Listeners::IRewardedAdWrapperListener& listener) {
    IAdNetworkFactory* factory = GetFactory(id.Network);
    return factory != nullptr ? factory->CreateRewarded(id.Id, listener) : nullptr;
}

}  // namespace Tindrel::Environment::Ads::Wrappers
