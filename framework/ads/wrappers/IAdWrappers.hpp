#pragma once
// The one interface per ad format that the controllers see, whatever network serves the unit.
// Interstitial and rewarded wrappers start loading when they are made; a banner loads when it
// is first shown.
#include "platform/core/TimeSpan.hpp"

namespace Tindrel::Environment::Ads::Wrappers {

class IBaseAdWrapper {
public:
    virtual ~IBaseAdWrapper() = default;
    virtual void Reload() = 0;
    virtual void Destroy() = 0;
};

class IBannerAdWrapper : public IBaseAdWrapper {
public:
    // The total time the loaded banner has been on screen, and its current uninterrupted stretch.
    virtual Platform::Core::TimeSpan TimeShowing() const = 0;
    virtual Platform::Core::TimeSpan TimeLastShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IInterstitialAdWrapper : public IBaseAdWrapper {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IRewardedAdWrapper : public IBaseAdWrapper {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace Tindrel::Environment::Ads::Wrappers
