/*
 * Keeps one SDK interstitial at a time and passes its events on to the listener. The constructor
 * and later reloads share the same path, and after Destroy a Show does nothing until Reload makes
 * a new object.
 */
#include "framework/ads/wrappers/yandex/YandexInterstitialAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

YandexInterstitialAdWrapper::YandexInterstitialAdWrapper(Platform::Services::LocalAdNetwork& network, std::string id,
                                                         Listeners::IInterstitialAdWrapperListener& listener)
        : BaseYandexAdWrapper(network, std::move(id), listener) {
    Reload();
}

void YandexInterstitialAdWrapper::Show() {
    if (_interstitial) {
        _interstitial->Show();
    }
}

void YandexInterstitialAdWrapper::Reload() {
    _interstitial = MakeAd(Platform::Services::AdFormat::Interstitial);
    // Handlers are set before LoadAd, so an outcome reported during that call still reaches the
    // listener.
    _interstitial->OnLeftApplication = [this] { Listener->OnAdClick(); };
    _interstitial->OnAdLoaded = [this] { Listener->OnAdLoaded(); };
    _interstitial->OnAdFailedToLoad = [this](const std::string& message) { OnFailed(message); };
    _interstitial->OnAdDismissed = [this] { Listener->OnAdClosed(); };
    _interstitial->LoadAd(GameRequest());
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
