/*
 * Keeps one SDK rewarded ad at a time and translates its events into listener calls, with failures
 * going through the shared no-fill check. The first request leaves from the constructor; after
 * Destroy, Show does nothing until the next Reload.
 */
#include "framework/ads/wrappers/yandex/YandexRewardedAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

YandexRewardedAdWrapper::YandexRewardedAdWrapper(Platform::Services::LocalAdNetwork& network, std::string id,
                                                 Listeners::IRewardedAdWrapperListener& listener)
        : BaseYandexAdWrapper(network, std::move(id), listener) {
    Reload();
}

void YandexRewardedAdWrapper::Show() {
    if (_rewarded) {
        _rewarded->Show();
    }
}

void YandexRewardedAdWrapper::Reload() {
    // Assigning the new object destroys the previous one, along with the handlers stored in it.
    _rewarded = MakeAd(Platform::Services::AdFormat::Rewarded);
    _rewarded->OnLeftApplication = [this] { Listener->OnAdClick(); };
    _rewarded->OnAdLoaded = [this] { Listener->OnAdLoaded(); };
    _rewarded->OnAdFailedToLoad = [this](const std::string& message) { OnFailed(message); };
    // The reward is reported only from this event, so a dismissal alone pays nothing.
    _rewarded->OnRewarded = [this] { Listener->OnAdRewarded(); };
    _rewarded->OnAdDismissed = [listener = Listener] {
        // May-reload replaces the SDK object this callback belongs to.
        listener->OnAdMayReload();
        listener->OnAdClosed();
    };
    _rewarded->LoadAd(GameRequest());
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
