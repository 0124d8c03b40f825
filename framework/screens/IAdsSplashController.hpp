#pragma once
// The hooks through which screen switches and dialog openings place interstitial ads. The
// advertising module provides the real controller; until a scene has one, the null controller
// below answers: no splash, every interstitial flow ends at once without an ad.
#include "framework/components/BaseTindrelComponent.hpp"

#include <cstdint>
#include <functional>

namespace Tindrel::GameSystem {

class IAdsSplashController {
public:
    virtual ~IAdsSplashController() = default;
    // Interstitials are preceded by the splash (the switch then shows them behind the cover).
    virtual bool IsInterstitialWithSplash() const = 0;
    // Runs the interstitial flow of a placement after `delayBefore` seconds; the answer tells,
    // when polled each frame, whether the flow has ended (with or without an ad).
    virtual std::function<bool()> ShowInterstitial(std::int32_t place, float delayBefore) = 0;
    // The last flow showed an ad.
    virtual bool IsInterstitialShownInLastRun() const = 0;
    // The splash is on screen.
    virtual bool IsShowing() const = 0;
};

class NullAdsSplashController final : public Components::BaseTindrelComponent, public IAdsSplashController {
public:
    bool IsInterstitialWithSplash() const override { return false; }
    std::function<bool()> ShowInterstitial(std::int32_t, float) override {
        return [] { return true; };
    }
    bool IsInterstitialShownInLastRun() const override { return false; }
    bool IsShowing() const override { return false; }
};

}  // namespace Tindrel::GameSystem
