/*
 * Requests a rewarded video on construction and reports its events to the listener. Two flags
 * remember whether the current request has seen a loaded event or a failure, and they decide how a
 * later event is told; Reload starts a new round.
 */
#include "framework/ads/wrappers/mopub/MopubRewardedAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

using Kind = Platform::Services::MopubEvent::Kind;

MopubRewardedAdWrapper::MopubRewardedAdWrapper(Platform::Services::LocalMopubSdk& sdk, std::string id,
                                               Listeners::IRewardedAdWrapperListener& listener)
        : BaseMopubAdWrapper(sdk, std::move(id), listener) {
    Subscribe();
    Sdk().RequestRewardedVideo(Id);
}

void MopubRewardedAdWrapper::Reload() {
    // Cleared before the new request: a failure flag left from the last round would keep the next
    // loaded event from the listener.
    _loadedCallbackCalled = false;
    _failedCallbackCalled = false;
    Sdk().RequestRewardedVideo(Id);
}

// The listener is told last: its answer may destroy this wrapper.
void MopubRewardedAdWrapper::OnSdkEvent(const Event& e) {
    if (e.kind == Kind::RewardedFailed) {
        const bool loadReported = _loadedCallbackCalled;
        const bool failureReported = _failedCallbackCalled;
        _failedCallbackCalled = true;
        if (!loadReported) {
            OnFailed(e.unitId, e.message);
        } else if (!failureReported && e.unitId == Id) {
            // With a loaded event already seen, the failure is told as an expiry, not as a failed
            // load.
            Listener->OnAdExpired();
        }
        return;
    }
    if (e.unitId != Id) {
        return;
    }
    switch (e.kind) {
        case Kind::RewardedLoaded: {
            const bool tell = !_failedCallbackCalled;
            _loadedCallbackCalled = true;
            if (tell) {
                Listener->OnAdLoaded();
            }
            break;
        }
        case Kind::RewardedClosed: {
            // May-reload can replace this wrapper: keep the listener to tell it the close.
            auto* listener = Listener;
            listener->OnAdMayReload();
            listener->OnAdClosed();
            break;
        }
        case Kind::RewardedReceived:
            // Passed on as it arrives; nothing here holds the close back to wait for the reward.
            Listener->OnAdRewarded();
            break;
        case Kind::RewardedExpired:
            Listener->OnAdExpired();
            break;
        case Kind::RewardedClicked:
            Listener->OnAdClick();
            break;
        default:
            break;
    }
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
