#pragma once
// An interstitial unit of the second network: every reload makes a new SDK object for the
// unit and loads it with the "game" request; loading starts when the wrapper is made.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/yandex/BaseYandexAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

class YandexInterstitialAdWrapper final : public BaseYandexAdWrapper<Listeners::IInterstitialAdWrapperListener>,
                                          public IInterstitialAdWrapper {
public:
    YandexInterstitialAdWrapper(Platform::Services::LocalAdNetwork& network, std::string id,
                                Listeners::IInterstitialAdWrapperListener& listener);

    bool IsLoaded() const override { return _interstitial && _interstitial->IsLoaded(); }
    void Show() override;
    void Reload() override;
    void Destroy() override { _interstitial.reset(); }

private:
    std::unique_ptr<Platform::Services::LocalYandexAd> _interstitial;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
