#pragma once
// The hooks through which screen switches and dialog openings place interstitial ads, and the
// one way game code asks for a rewarded video. The advertising module provides the real
// controller; until a scene has one, the null controller below answers: no splash, every
// interstitial flow ends at once without an ad, and no rewarded video is ever loaded.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenManager.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Tindrel::GameSystem {

class IAdsSplashController {
public:
    virtual ~IAdsSplashController() = default;
    // Interstitials are preceded by the splash (the switch then shows them behind the cover).
    virtual bool IsInterstitialWithSplash() const = 0;
    // Runs the interstitial flow of a placement after `delayBefore` seconds; the answer tells,
    // when polled each frame, whether the flow has ended (with or without an ad).
    virtual std::function<bool()> ShowInterstitial(std::int32_t place, float delayBefore) = 0;
    // For a dialog's show sequence: when the placement's interstitial is to be shown now (the
    // chance is drawn here, once), a sequence that starts its flow and then pauses 1 s;
    // otherwise an empty sequence. Append it where the ad belongs.
    virtual Platform::Tween::Sequence ShowInterstitialTween(std::int32_t place, float delayBefore) = 0;
    // The last flow showed an ad.
    virtual bool IsInterstitialShownInLastRun() const = 0;
    // The splash is on screen.
    virtual bool IsShowing() const = 0;
    // A rewarded video can be shown now.
    virtual bool IsLoadedRewardedVideo() const = 0;
    // Shows a rewarded video for `place` (a name for analytics); `rewarded` runs only when the
    // player earned the reward. With no video loaded nothing happens and `rewarded` never runs.
    virtual void ShowRewardedVideo(const std::string& place, std::function<void()> rewarded) = 0;
};

class NullAdsSplashController final : public Components::BaseTindrelComponent, public IAdsSplashController {
public:
    Platform::Tween::Sequence ShowInterstitialTween(std::int32_t, float) override {
        return _tweens != nullptr ? _tweens->CreateSequence() : Platform::Tween::Sequence{};
    }
    bool IsInterstitialWithSplash() const override { return false; }
    std::function<bool()> ShowInterstitial(std::int32_t, float) override {
        return [] { return true; };
    }
    bool IsInterstitialShownInLastRun() const override { return false; }
    bool IsShowing() const override { return false; }
    bool IsLoadedRewardedVideo() const override { return false; }
    void ShowRewardedVideo(const std::string&, std::function<void()>) override {}

protected:
    void Construct(Platform::DI::Injector& in) override { _tweens = in.TryGet<Platform::Tween::TweenManager>(); }

private:
    Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Tindrel::GameSystem
