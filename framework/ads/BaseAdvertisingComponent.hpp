#pragma once
// The advertising component as the environment exposes it (Env->Advertising()): it starts the
// ad system and offers the banner, interstitial and rewarded-video operations. `place` is the
// interstitial placement's number (the game's PlaceInterstitial); the rewarded video's place is
// a free text for analytics.
//
// Start-up, once, when the component starts: the mediation configuration is fetched (one GET,
// no retry; a good answer replaces the cached copy under adunitsCacheKey, anything else leaves
// the cache in use), the three unit lists are built (rewarded, interstitial, banner), the
// networks are started, and then the three controllers are made; until then nothing is shown
// and no video is available. Afterwards two routines run for the whole run: every 10 s the
// failed or expired formats load again, every 3 s the banner is refreshed when due.
//
// Everything the game does in answer to an ad event (callbacks, signals, records) runs on the
// next frame, never inside the network's event. The game's Advertising overrides the hooks
// (pacing, analytics, stored state); here they allow everything and report nothing.
#include "framework/ads/controllers/BannerAdController.hpp"
#include "framework/ads/controllers/InterstitialAdController.hpp"
#include "framework/ads/controllers/RewardedAdController.hpp"
#include "framework/ads/data/AdIdsContainerData.hpp"
#include "framework/ads/AdsRuntime.hpp"
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class SignalBus;
}
namespace Platform::Store {
class PreferencesStore;
}
namespace Platform::Json {
class Node;
}
namespace Tindrel::Environment {
class BaseEnvironmentConfig;
}
namespace Tindrel::Environment::RemoteConfig {
class BaseRemoteConfig;
}

namespace Tindrel::Environment::Ads {

class BaseAdvertisingComponent : public Components::BaseTindrelComponent,
                                 public Controllers::Listeners::IBannerAdListener,
                                 public Controllers::Listeners::IInterstitialAdListener,
                                 public Controllers::Listeners::IRewardedAdListener {
public:
    // The preferences key of the cached mediation configuration.
    static constexpr const char* adunitsCacheKey = "cache_adunits";
    // A mediation answer longer than this is not read (the cache serves).
    static constexpr std::size_t MaxDocumentBytes = 1024 * 1024;

    BaseAdvertisingComponent();
    ~BaseAdvertisingComponent() override;

    virtual void ShowBottomBanner();
    virtual void HideBanner();
    // True when the interstitial was started; `closed` then runs when it closes.
    virtual bool ShowInterstitial(std::int32_t place, std::function<void()> closed);
    // With no video loaded nothing happens and neither callback ever runs.
    virtual void ShowRewardedVideo(const std::string& place, std::function<void()> completed,
                                   std::function<void()> closed);
    virtual bool IsLoadedRewardedVideo() const;
    virtual bool CanShowInterstitial(std::int32_t place) const;
    virtual bool IsMustShowInterstitialNow(std::int32_t place) const;

    // The start-up has made the controllers.
    bool IsStarted() const { return _started; }
    // An interstitial or rewarded video is on screen (from the show request to its close).
    bool AdsShowing() const { return _adsShowing; }
    Controllers::BannerAdController* Banner() const { return _banner.get(); }
    Controllers::InterstitialAdController* Interstitial() const { return _interstitial.get(); }
    Controllers::RewardedAdController* Rewarded() const { return _rewarded.get(); }

    // The height the drawn banner covers at the bottom of the canvas (canvas units, 0 when no
    // banner is on screen). Whoever draws the banner sets it; a change fires
    // BannerAreaUpdateSignal on the environment's bus, so a screen can leave room for it.
    float BannerArea() const { return _bannerArea; }
    void SetBannerArea(float height);

    // The controllers' listeners.
    void OnAdBannerClick() override {}
    void OnAdInterstitialClick() override {}
    void OnAdInterstitialClose() override;
    void OnAdRewardedClick() override {}
    void OnAdRewardedClose() override;
    void OnAdRewardedComplete() override;
    void OnAdRewardedStatusChanged() override {}

protected:
    void Construct(Platform::DI::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    // The game's hooks.
    virtual bool CanShowBanner() const { return true; }
    virtual void OnAdBannerShow() {}
    virtual void UpdateTimeInterstitialShown() {}
    virtual void OnAdInterstitialShow(std::int32_t /*place*/) {}
    virtual void OnAdRewardedStart(const std::string& /*place*/) {}
    // At each session start, after the stale ads were dropped.
    virtual void OnStartSession();

    // Runs `action` on the next frame (a routine of this component).
    void RunNextFrame(std::function<void()> action);
    void SetAdsShowing(bool showing) { _adsShowing = showing; }
    // The kept callbacks; each runs once, on the next frame.
    void RunInterstitialClosed();
    void RunRewardedCompleted();
    void RunRewardedClosed();
    const Tindrel::Environment::RemoteConfig::BaseRemoteConfig* BaseRemote() const { return _remoteConfig; }
    Platform::DI::SignalBus* Bus() const { return _signalBus; }
    const Platform::Core::IClock& Clock() const;

private:
    Platform::Engine::Routine StartUp();
    Platform::Engine::Routine RetryLoads();
    Platform::Engine::Routine RefreshBanner();
    // The document to build the lists from: the fetched answer when good, else the cache.
    Platform::Json::Node ChooseDocument(bool fetched, bool ok, const std::string& body);
    void OnNetworksReady();

    BaseEnvironmentConfig* _envConfig = nullptr;
    Tindrel::Environment::RemoteConfig::BaseRemoteConfig* _remoteConfig = nullptr;
    Platform::DI::SignalBus* _signalBus = nullptr;
    Platform::Store::PreferencesStore* _prefs = nullptr;
    const Platform::Core::IClock* _clock = nullptr;
    AdsRuntime* _runtime = nullptr;

    bool _started = false;
    bool _adsShowing = false;
    bool _subscribed = false;
    float _bannerArea = 0;
    std::unique_ptr<Data::AdIdsContainerData> _rewardedIds;
    std::unique_ptr<Data::AdIdsContainerData> _interstitialIds;
    std::unique_ptr<Data::AdIdsContainerData> _bannerIds;
    std::unique_ptr<Controllers::RewardedAdController> _rewarded;
    std::unique_ptr<Controllers::InterstitialAdController> _interstitial;
    std::unique_ptr<Controllers::BannerAdController> _banner;
    std::function<void()> _rewardedCompletedCallback;
    std::function<void()> _rewardedClosedCallback;
    std::function<void()> _interstitialClosedCallback;
    // Tells a network start-up that completes after this component is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The advertising of a build without ad networks: nothing is ever loaded or shown, so no
// interstitial starts and no rewarded video is available.
class NullAdvertisingComponent final : public BaseAdvertisingComponent {
public:
    void ShowBottomBanner() override {}
    void HideBanner() override {}
    bool ShowInterstitial(std::int32_t, std::function<void()>) override { return false; }
    void ShowRewardedVideo(const std::string&, std::function<void()>, std::function<void()>) override {}
    bool IsLoadedRewardedVideo() const override { return false; }
    bool CanShowInterstitial(std::int32_t) const override { return false; }
    bool IsMustShowInterstitialNow(std::int32_t) const override { return false; }

protected:
    void Start() override {}
};

}  // namespace Tindrel::Environment::Ads
