#pragma once
// What the three format controllers tell the advertising component.
namespace Tindrel::Environment::Ads::Controllers::Listeners {

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnAdBannerClick() = 0;
};

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnAdInterstitialClick() = 0;
    virtual void OnAdInterstitialClose() = 0;
};

class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnAdRewardedClick() = 0;
    virtual void OnAdRewardedClose() = 0;
    virtual void OnAdRewardedComplete() = 0;
    // The rewarded video's availability may have changed.
    virtual void OnAdRewardedStatusChanged() = 0;
};

}  // namespace Tindrel::Environment::Ads::Controllers::Listeners
