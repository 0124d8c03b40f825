/*
 * Passes the calls for one interstitial unit on to the SDK and its events back to the listener.
 */
#pragma once
// An interstitial unit of the mediating network; it is requested as soon as it is made.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/mopub/BaseMopubAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

class MopubInterstitialAdWrapper final : public BaseMopubAdWrapper<Listeners::IInterstitialAdWrapperListener>,
                                         public IInterstitialAdWrapper {
public:
    MopubInterstitialAdWrapper(Platform::Services::LocalMopubSdk& sdk, std::string id,
                               Listeners::IInterstitialAdWrapperListener& listener);

    // Asked of the SDK at each call, so there is no flag here to keep in step with events.
    bool IsLoaded() const override { return Sdk().IsInterstitialReady(Id); }
    void Show() override { Sdk().ShowInterstitial(Id); }
    // After Destroy a request is still sent, but its outcome no longer reaches the listener.
    void Reload() override { Sdk().RequestInterstitial(Id); }
    void Destroy() override;

private:
    void OnSdkEvent(const Event& e) override;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
