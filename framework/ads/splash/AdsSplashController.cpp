/*
 * Hands the screen over to a full-screen ad: the banner is hidden, the splash fades in if the
 * settings ask for it, the ad is requested, and the splash fades out. The three public show
 * methods lead to two routines, InterstitialFlow and RewardedFlow, which are started only while
 * this component is active. The routines and the ad's closed callback share _adClosed, and an
 * active splash container turns further requests away.
 */
#include "framework/ads/splash/AdsSplashController.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/ads/splash/ContainerAdsSplashComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenRoutine.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Tindrel::GameSystem::AdsSplash {

using Platform::Engine::Routine;
using Platform::Engine::Seconds;

void AdsSplashController::Construct(Platform::DI::Injector& in) {
    // Either may be absent, so every use checks for null: without the environment no ad is
    // offered, without the tween manager nothing fades.
    _env = in.TryGet<Environment::BaseEnvironmentComponent>();
    _tweens = in.TryGet<Platform::Tween::TweenManager>();
}

Environment::Ads::BaseAdvertisingComponent* AdsSplashController::Ads() const {
    return _env != nullptr ? _env->Advertising() : nullptr;
}

bool AdsSplashController::IsInterstitialWithSplash() const {
    if (_env == nullptr || _env->EnvironmentConfig() == nullptr) {
        return false;
    }
    // The setting is a function that may be unset, which means no splash; it is called at each
    // request, so a changed answer applies to the next ad.
    const auto& get = _env->EnvironmentConfig()->AdsSplash().ShowSplashBeforeInterstitial;
    return get && get();
}

bool AdsSplashController::IsRewardedWithSplash() const {
    if (_env == nullptr || _env->EnvironmentConfig() == nullptr) {
        return false;
    }
    const auto& get = _env->EnvironmentConfig()->AdsSplash().ShowSplashBeforeRewarded;
    return get && get();
}

bool AdsSplashController::IsShowing() const { return container != nullptr && container->Object().ActiveSelf(); }

bool AdsSplashController::IsLoadedRewardedVideo() const { return Ads() != nullptr && Ads()->IsLoadedRewardedVideo(); }

Platform::Tween::Sequence AdsSplashController::ShowInterstitialTween(std::int32_t place, float delayBefore) {
    if (_tweens == nullptr) {
        return {};
    }
    Platform::Tween::Sequence sequence = _tweens->CreateSequence();
    sequence.SetLink(this);
    // The chance is drawn once, here.
    if (Ads() == nullptr || !Ads()->IsMustShowInterstitialNow(place)) {
        return sequence;
    }
    sequence.AppendCallback([this, place, delayBefore] {
        if (IsActiveAndEnabled()) {
            StartRoutine(InterstitialFlow(IsInterstitialWithSplash(), place, delayBefore));
        }
    });
    // A fixed wait that does not follow the ad: with a splash and a delayBefore of 2, the sequence
    // ends before the ad is even requested.
    sequence.AppendInterval(1.0f);
    return sequence;
}

std::function<bool()> AdsSplashController::ShowInterstitial(std::int32_t place, float delayBefore) {
    // Shared by the routine and the returned condition, since either may outlive the other.
    auto done = std::make_shared<bool>(false);
    if (!IsActiveAndEnabled()) {
        // Cleared so that the caller does not read the result of an earlier run.
        _interstitialShownInLastRun = false;
        return [] { return true; };
    }
    StartRoutine(InterstitialRun(place, delayBefore, done));
    // A flow stopped with this component counts as ended: nothing waits for it for ever.
    return [done, self = Platform::Engine::WeakRef<AdsSplashController>(this)] {
        const AdsSplashController* splash = self.Get();
        return *done || splash == nullptr || !splash->IsActiveAndEnabled();
    };
}

Routine AdsSplashController::InterstitialRun(std::int32_t place, float delayBefore, std::shared_ptr<bool> done) {
    _interstitialShownInLastRun = false;
    if (Ads() != nullptr && Ads()->IsMustShowInterstitialNow(place)) {
        Routine flow = InterstitialFlow(IsInterstitialWithSplash(), place, delayBefore);
        // With a splash, this wait ends once the splash is gone; without one, as soon as the ad
        // was requested, not when it closes.
        co_await flow;
    }
    *done = true;
}

void AdsSplashController::Activate(bool showLabel) {
    // Must precede the ad request: OnAdClosed sets the flag, and the closing fade reads it to
    // choose its delay.
    _adClosed = false;
    container->Object().SetActive(true);
    container->ShowLabel(showLabel);
}

Platform::Tween::Tween AdsSplashController::Fade(float alpha, float delay) {
    if (_tweens == nullptr || container == nullptr || container->Group() == nullptr) {
        return {};
    }
    // The target is the key by which OnAdClosed finds and completes a running fade.
    return Platform::Tween::TweenFade(*_tweens, *container->Group(), alpha, FadeSeconds)
            .SetDelay(delay)
            .SetTarget(this);
}

Routine AdsSplashController::InterstitialFlow(bool splash, std::int32_t place, float delayBefore) {
    auto* ads = Ads();
    if (IsShowing() || ads == nullptr) {
        co_return;  // another hand-over is running
    }
    _interstitialShownInLastRun = false;
    ads->HideBanner();
    if (!splash || container == nullptr) {
        _interstitialShownInLastRun = ads->ShowInterstitial(place, [this] { OnAdClosed(); });
        co_return;
    }
    Activate(true);
    co_await Fade(1, 0);
    co_await Seconds{delayBefore};
    _interstitialShownInLastRun = ads->ShowInterstitial(place, [this] { OnAdClosed(); });
    // While a started ad is open, the splash is held for HoldSeconds before it fades; if none
    // started or it has already closed, the fade begins at once.
    co_await Fade(0, _interstitialShownInLastRun && !_adClosed ? HoldSeconds : 0);
    // A container left active would keep IsShowing true and block every later ad.
    container->Object().SetActive(false);
}

void AdsSplashController::ShowRewardedVideo(const std::string& place, std::function<void()> rewarded) {
    // A refused request is silent: `rewarded` never runs.
    if (!IsLoadedRewardedVideo() || !IsActiveAndEnabled()) {
        return;
    }
    StartRoutine(RewardedFlow(IsRewardedWithSplash(), place, std::move(rewarded)));
}

// The place is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the waits.
Routine AdsSplashController::RewardedFlow(bool splash, std::string place, std::function<void()> rewarded) {
    auto* ads = Ads();
    if (IsShowing() || ads == nullptr) {
        co_return;
    }
    ads->HideBanner();
    if (!splash || container == nullptr) {
        ads->ShowRewardedVideo(place, std::move(rewarded), [this] { OnAdClosed(); });
        co_return;
    }
    Activate(false);
    co_await Fade(1, 0);
    ads->ShowRewardedVideo(place, std::move(rewarded), [this] { OnAdClosed(); });
    // ShowRewardedVideo returns no result, so only an earlier close removes the hold.
    co_await Fade(0, _adClosed ? 0 : HoldSeconds);
    container->Object().SetActive(false);
}

void AdsSplashController::OnAdClosed() {
    // Set before Complete, for a close that comes before the closing fade exists: there is no such
    // tween to complete yet, and the flag then removes its delay.
    _adClosed = true;
    if (_tweens != nullptr) {
        _tweens->Complete(this);
    }
}

}  // namespace Tindrel::GameSystem::AdsSplash
