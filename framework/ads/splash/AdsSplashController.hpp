#pragma once
// The way game code asks for interstitials and rewarded videos: a full-screen splash fades in,
// the ad starts behind it (after the requested delay), and the splash fades out 3 s later, or
// at once when the ad has already closed (the close finishes the fade). A flow requested while
// the splash is on screen does nothing. Whether a splash is used is read from the environment
// configuration at every request. A flow never waits for the ad itself: a screen switch or a
// dialog that waits on ShowInterstitial goes on at most 4 s after its delay.
#include "framework/screens/IAdsSplashController.hpp"
#include "platform/engine/Routine.hpp"

#include <memory>

namespace Platform::Tween {
class TweenManager;
}
namespace Tindrel::Environment {
class BaseEnvironmentComponent;
}
namespace Tindrel::Environment::Ads {
class BaseAdvertisingComponent;
}

namespace Tindrel::GameSystem::AdsSplash {

class ContainerAdsSplashComponent;

class AdsSplashController final : public Components::BaseTindrelComponent, public IAdsSplashController {
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 3.0f;

    // The panel (set by the scene; without one every flow goes without a splash).
    ContainerAdsSplashComponent* container = nullptr;

    bool IsInterstitialWithSplash() const override;
    bool IsRewardedWithSplash() const;
    Platform::Tween::Sequence ShowInterstitialTween(std::int32_t place, float delayBefore) override;
    std::function<bool()> ShowInterstitial(std::int32_t place, float delayBefore) override;
    bool IsInterstitialShownInLastRun() const override { return _interstitialShownInLastRun; }
    bool IsShowing() const override;
    bool IsLoadedRewardedVideo() const override;
    void ShowRewardedVideo(const std::string& place, std::function<void()> rewarded) override;

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    Environment::Ads::BaseAdvertisingComponent* Ads() const;
    Platform::Engine::Routine InterstitialFlow(bool splash, std::int32_t place, float delayBefore);
    Platform::Engine::Routine InterstitialRun(std::int32_t place, float delayBefore, std::shared_ptr<bool> done);
    Platform::Engine::Routine RewardedFlow(bool splash, std::string place, std::function<void()> rewarded);
    // Fades the panel to `alpha`; tagged with this controller so that a close can finish it.
    Platform::Tween::Tween Fade(float alpha, float delay);
    void Activate(bool showLabel);
    void OnAdClosed();

    Environment::BaseEnvironmentComponent* _env = nullptr;
    Platform::Tween::TweenManager* _tweens = nullptr;
    bool _adClosed = false;
    bool _interstitialShownInLastRun = false;
};

}  // namespace Tindrel::GameSystem::AdsSplash
