#pragma once
// A rewarded-video unit of the mediating network; requested as soon as it is made. The SDK
// reports a video that can no longer play as a failure: a failure after the load was reported
// (and before any other failure) is therefore an expiry. The failure flags are updated for a
// failure of any unit; the unit test is left to the shared failure handling.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/mopub/BaseMopubAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

class MopubRewardedAdWrapper final : public BaseMopubAdWrapper<Listeners::IRewardedAdWrapperListener>,
                                     public IRewardedAdWrapper {
public:
    MopubRewardedAdWrapper(Platform::Services::LocalMopubSdk& sdk, std::string id,
                           Listeners::IRewardedAdWrapperListener& listener);

    bool IsLoaded() const override { return Sdk().HasRewardedVideo(Id); }
    void Show() override { Sdk().ShowRewardedVideo(Id); }
    void Reload() override;
    void Destroy() override { Unsubscribe(); }

private:
    void OnSdkEvent(const Event& e) override;

    bool _loadedCallbackCalled = false;
    bool _failedCallbackCalled = false;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
