/*
 * Requests an interstitial on construction and turns the SDK's events for this unit into listener
 * calls. Events of other units are dropped first, as the subscription delivers them all.
 */
#include "framework/ads/wrappers/mopub/MopubInterstitialAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

using Kind = Platform::Services::MopubEvent::Kind;

MopubInterstitialAdWrapper::MopubInterstitialAdWrapper(Platform::Services::LocalMopubSdk& sdk, std::string id,
                                                       Listeners::IInterstitialAdWrapperListener& listener)
        : BaseMopubAdWrapper(sdk, std::move(id), listener) {
    // Subscribed before the request, so its outcome cannot be missed.
    Subscribe();
    Sdk().RequestInterstitial(Id);
}

void MopubInterstitialAdWrapper::Destroy() {
    // Unsubscribed first, so nothing the destruction raises reaches the listener.
    Unsubscribe();
    Sdk().DestroyInterstitial(Id);
}

void MopubInterstitialAdWrapper::OnSdkEvent(const Event& e) {
    if (e.unitId != Id) {
        return;
    }
    switch (e.kind) {
        case Kind::InterstitialLoaded:
            // Passed on only when the SDK confirms it, so IsLoaded() agrees with the event when
            // the listener is told.
            if (Sdk().IsInterstitialReady(Id)) {
                Listener->OnAdLoaded();
            }
            break;
        case Kind::InterstitialFailed:
            OnFailed(e.unitId, e.message);
            break;
        case Kind::InterstitialDismissed:
            Listener->OnAdClosed();
            break;
        case Kind::InterstitialExpired:
            Listener->OnAdExpired();
            break;
        case Kind::InterstitialClicked:
            Listener->OnAdClick();
            break;
        default:
            break;
    }
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
