#pragma once
// The advertising component as the environment exposes it (Env->Advertising()): banner,
// interstitial and rewarded-video operations. `place` is the interstitial placement's number
// (the game's PlaceInterstitial); the rewarded video's place is a free text for analytics.
#include "framework/components/BaseTindrelComponent.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Tindrel::Environment::Ads {

class BaseAdvertisingComponent : public Components::BaseTindrelComponent {
public:
    // The preferences key of the cached mediation configuration.
    static constexpr const char* adunitsCacheKey = "cache_adunits";

    virtual void ShowBottomBanner() = 0;
    virtual void HideBanner() = 0;
    // True when the interstitial was started; `closed` then runs when it closes.
    virtual bool ShowInterstitial(std::int32_t place, std::function<void()> closed) = 0;
    virtual void ShowRewardedVideo(const std::string& place, std::function<void()> completed,
                                   std::function<void()> closed) = 0;
    virtual bool IsLoadedRewardedVideo() const = 0;
    virtual bool CanShowInterstitial(std::int32_t place) const = 0;
    virtual bool IsMustShowInterstitialNow(std::int32_t place) const = 0;
};

// The advertising of a build without ad networks: nothing is ever loaded or shown, so no
// interstitial starts and no rewarded video is available.
class NullAdvertisingComponent final : public BaseAdvertisingComponent {
public:
    void ShowBottomBanner() override {}
    void HideBanner() override {}
    bool ShowInterstitial(std::int32_t, std::function<void()>) override { return false; }
    // A video that cannot play neither completes nor closes.
    void ShowRewardedVideo(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsLoadedRewardedVideo() const override { return false; }
    bool CanShowInterstitial(std::int32_t) const override { return false; }
    bool IsMustShowInterstitialNow(std::int32_t) const override { return false; }
};

}  // namespace Tindrel::Environment::Ads
