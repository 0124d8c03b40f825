#pragma once
// What an ad wrapper tells its controller. The wrappers call these from the network's event
// delivery (the frame's poll of the network), never from inside the call that caused them.
namespace Tindrel::Environment::Ads::Wrappers::Listeners {

class IAdWrapperListener {
public:
    virtual ~IAdWrapperListener() = default;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdClick() = 0;
    // `noFill`: the network said it had no ad for the unit.
    virtual void OnAdFailedToLoad(bool noFill) = 0;
    virtual void OnAdExpired() = 0;
};

class IInterstitialAdWrapperListener : public IAdWrapperListener {
public:
    virtual void OnAdClosed() = 0;
};

// A rewarded ad sends OnAdMayReload just before OnAdClosed.
class IRewardedAdWrapperListener : public IAdWrapperListener {
public:
    virtual void OnAdRewarded() = 0;
    virtual void OnAdMayReload() = 0;
    virtual void OnAdClosed() = 0;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Listeners
