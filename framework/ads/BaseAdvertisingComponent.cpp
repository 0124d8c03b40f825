/*
 * Runs the advertising from start to teardown. Start launches StartUp, which waits for the
 * mediation document, builds the unit lists from it and asks the factory to bring up the networks.
 * When they report back, OnNetworksReady creates the controllers and starts the routines that
 * retry loads and refresh the banner. Showing a full-screen ad hides the banner and sets
 * _adsShowing, which keeps the banner away until the close event. The game's callbacks wait in
 * members and are run later through RunInUpdate. Configuration, preferences, clock and runtime may
 * each be absent, so their uses are checked or have a fallback.
 */
#include "framework/ads/BaseAdvertisingComponent.hpp"

#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "framework/environment/Signals.hpp"
#include "framework/remote_config/BaseRemoteConfig.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"

namespace Tindrel::Environment::Ads {

using Platform::Core::TimeSpan;
using Platform::Engine::Routine;
using Platform::Engine::Seconds;
using Platform::Json::Node;

namespace {

// The clock of a component built without one (tests of the framework's parts).
const Platform::Core::SystemClock& FallbackClock() {
    // A static, because Clock() hands out a reference that must stay valid after the call.
    static const Platform::Core::SystemClock clock;
    return clock;
}

}  // namespace

BaseAdvertisingComponent::BaseAdvertisingComponent() = default;

BaseAdvertisingComponent::~BaseAdvertisingComponent() { *_alive = false; }

void BaseAdvertisingComponent::Construct(Platform::DI::Injector& in) {
    _envConfig = in.TryGet<BaseEnvironmentConfig>();
    _remoteConfig = in.TryGet<Tindrel::Environment::RemoteConfig::BaseRemoteConfig>();
    _signalBus = &in.Bus();
    _prefs = in.TryGet<Platform::Store::PreferencesStore>();
    _clock = in.TryGet<Platform::Core::IClock>();
    _runtime = in.TryGet<AdsRuntime>();
}

const Platform::Core::IClock& BaseAdvertisingComponent::Clock() const {
    return _clock != nullptr ? *_clock : FallbackClock();
}

void BaseAdvertisingComponent::Start() { StartRoutine(StartUp()); }

void BaseAdvertisingComponent::OnDestroy() {
    *_alive = false;
    // Undoes the subscription made in OnNetworksReady, if there was one; the key {this, 1} has to
    // be the same in both places.
    if (_subscribed && _signalBus != nullptr) {
        _signalBus->Unsubscribe<StartSessionSignal>({this, 1});
        _subscribed = false;
    }
    // The wrappers go before the lists their controllers point at.
    _banner.reset();
    _interstitial.reset();
    _rewarded.reset();
}

// Picks the document for this run. The cached one is read first because every failure below falls
// back to it; a fetched one replaces it only if it is within the size limit and a JSON object.
Node BaseAdvertisingComponent::ChooseDocument(bool fetched, bool ok, const std::string& body) {
    const std::string cached = _prefs != nullptr ? _prefs->GetString(adunitsCacheKey, "{}") : "{}";
    Node document = Platform::Json::Parse(cached, "the cached mediation configuration");
    if (!document.IsObject()) {
        LOG_WARN("ads: the cached mediation configuration is not a JSON object; the default units are used");
        document = Node::Object();
    }
    if (!fetched || !ok) {
        return document;
    }
    // Checked before parsing, so an oversized body costs no parse; exactly MaxDocumentBytes is
    // still accepted.
    if (body.size() > MaxDocumentBytes) {
        LOG_WARN("ads: the mediation configuration has {} bytes, more than {}; the cached one is used", body.size(),
                 MaxDocumentBytes);
        return document;
    }
    const Node answer = Platform::Json::Parse(body, "the mediation configuration");
    // An answer without content falls back without a warning, unlike an array or a number below.
    if (answer.IsMissing() || answer.IsNull()) {
        return document;
    }
    if (!answer.IsObject()) {
        // Cached, it would stand in for every later run's answer: keep the last good one.
        LOG_WARN("ads: the mediation configuration is not a JSON object; the cached one is used");
        return document;
    }
    if (_prefs != nullptr) {
        // Saved at once, so the next run has it even if this one ends abruptly. The text stored is
        // the parsed document written out again, not the raw body.
        _prefs->SetString(adunitsCacheKey, answer.ToString());
        _prefs->Save();
    }
    return answer;
}

Routine BaseAdvertisingComponent::StartUp() {
    // Shared with the answer's callback: the routine may be stopped before the answer comes.
    struct Answer {
        bool done = false;
        bool ok = false;
        std::string body;
    };
    auto answer = std::make_shared<Answer>();
    bool fetched = false;
    if (_runtime != nullptr && _runtime->Fetch && _envConfig != nullptr && !_envConfig->Ads().MediationUrl.empty()) {
        fetched = true;
        _runtime->Fetch(_envConfig->Ads().MediationUrl, [answer](bool success, std::string body) {
            answer->ok = success;
            answer->body = std::move(body);
            // Set last, since the routine reads ok and body as soon as it sees done.
            answer->done = true;
        });
        // A named awaiter: GCC destroys a temporary one holding captures twice.
        Platform::Engine::Until answered{[answer] { return answer->done; }};
        // There is no time limit here, so the fetcher has to call back on failure too; until then
        // no networks are started.
        co_await answered;
    }
    const Node document = ChooseDocument(fetched, answer->ok, answer->body);

    // Needs a name of its own because ads is a reference and may be bound to it until the end of
    // the routine.
    const AdsConfig fallback;
    const AdsConfig& ads = _envConfig != nullptr ? _envConfig->Ads() : fallback;
    // Finds the section of the document to read. Without a remote configuration the rewarded units
    // come from document["rewarded"].
    auto name = [&](std::string (Tindrel::Environment::RemoteConfig::BaseRemoteConfig::*get)() const, const char* def) {
        return _remoteConfig != nullptr ? (_remoteConfig->*get)() : std::string(def);
    };
    using Remote = Tindrel::Environment::RemoteConfig::BaseRemoteConfig;
    _rewardedIds = std::make_unique<Data::AdIdsContainerData>(
            document[name(&Remote::MediationRewardedName, "rewarded")], ads.RewardedId);
    _interstitialIds = std::make_unique<Data::AdIdsContainerData>(
            document[name(&Remote::MediationInterstitialName, "interstitial")], ads.InterstitialId);
    _bannerIds = std::make_unique<Data::AdIdsContainerData>(document[name(&Remote::MediationBannerName, "banner")],
                                                            ads.BannerId);
    // Ends here without controllers, so IsLoadedRewardedVideo stays false and the show methods do
    // nothing.
    if (_runtime == nullptr || _runtime->Factory == nullptr) {
        LOG_WARN("ads: no ad networks in this run; no ad will load");
        co_return;
    }
    // The lists have to exist before this call, because OnNetworksReady dereferences them.
    _runtime->Factory->InitFactories(
            [this, alive = std::weak_ptr<bool>(_alive)] {
                // The networks may report after the component is gone; the weak pointer tells so
                // before this is touched.
                if (!alive.expired()) {
                    OnNetworksReady();
                }
            },
            _rewardedIds->UnitIds(), _interstitialIds->UnitIds(), _bannerIds->UnitIds());
}

void BaseAdvertisingComponent::OnNetworksReady() {
    if (_started || _runtime == nullptr || _runtime->Factory == nullptr) {
        return;
    }
    // Makes a second report do nothing; it would otherwise replace the controllers and start
    // another pair of routines.
    _started = true;
    Wrappers::AdFactory& factory = *_runtime->Factory;
    _rewarded = std::make_unique<Controllers::RewardedAdController>(*_rewardedIds, factory, Clock(), *this);
    _interstitial = std::make_unique<Controllers::InterstitialAdController>(*_interstitialIds, factory, Clock(), *this);
    const TimeSpan refresh =
            _remoteConfig != nullptr ? _remoteConfig->TimeBetweenRefreshBanner() : TimeSpan::FromSeconds(30);
    _banner = std::make_unique<Controllers::BannerAdController>(*_bannerIds, factory, Clock(), *this, refresh);
    // Without a remote configuration the reset counts as switched on, here and in OnStartSession.
    if (_remoteConfig == nullptr || _remoteConfig->ResetInterstitialTimerOnStartSession()) {
        UpdateTimeInterstitialShown();
    }
    if (_signalBus != nullptr) {
        _subscribed = _signalBus->Subscribe<StartSessionSignal>({this, 1}, [this] { OnStartSession(); });
    }
    StartRoutine(RetryLoads());
    StartRoutine(RefreshBanner());
    // The buttons that offer videos look again.
    OnAdRewardedStatusChanged();
}

// Never returns by itself. The first retry comes ten seconds after the networks are ready, and the
// checks cover controllers already dropped by OnDestroy.
Routine BaseAdvertisingComponent::RetryLoads() {
    for (;;) {
        co_await Seconds{10};
        if (_banner) {
            _banner->TryToLoadIfFailed();
        }
        if (_interstitial) {
            _interstitial->TryToLoadIfFailed();
        }
        if (_rewarded) {
            _rewarded->TryToLoadIfFailed();
        }
    }
}

// Only asks every three seconds; the refresh interval itself was given to the controller when it
// was created.
Routine BaseAdvertisingComponent::RefreshBanner() {
    for (;;) {
        co_await Seconds{3};
        if (_banner) {
            _banner->RefreshBannerIfNeed();
        }
    }
}

void BaseAdvertisingComponent::OnStartSession() {
    if (_remoteConfig == nullptr || _remoteConfig->ResetInterstitialTimerOnStartSession()) {
        UpdateTimeInterstitialShown();
    }
    // Only an ad that is already loaded is replaced for the new session; one that failed is left
    // to RetryLoads.
    if (_interstitial && _interstitial->IsLoaded()) {
        _interstitial->Reload();
    }
    if (_rewarded && _rewarded->IsLoaded()) {
        _rewarded->Reload();
    }
}

// A call made during a full-screen ad is dropped, not remembered, so the banner has to be asked
// for again after the close.
void BaseAdvertisingComponent::ShowBottomBanner() {
    if (CanShowBanner() && _banner && !_adsShowing) {
        OnAdBannerShow();
        _banner->Show();
    }
}

void BaseAdvertisingComponent::HideBanner() {
    if (_banner) {
        _banner->Hide();
    }
}

// The place plays no part here: a loaded ad is enough.
bool BaseAdvertisingComponent::CanShowInterstitial(std::int32_t /*place*/) const {
    return _interstitial && _interstitial->IsLoaded();
}

bool BaseAdvertisingComponent::IsMustShowInterstitialNow(std::int32_t place) const {
    return CanShowInterstitial(place);
}

// On false nothing was shown and closed is not kept, so it will not run and the caller has to
// carry on by itself.
bool BaseAdvertisingComponent::ShowInterstitial(std::int32_t place, std::function<void()> closed) {
    if (!CanShowInterstitial(place)) {
        return false;
    }
    HideBanner();
    _interstitialClosedCallback = std::move(closed);
    OnAdInterstitialShow(place);
    // Set before Show, so that a close event raised inside Show isn't overwritten by a late true.
    _adsShowing = true;
    _interstitial->Show();
    return true;
}

bool BaseAdvertisingComponent::IsLoadedRewardedVideo() const { return _rewarded && _rewarded->IsLoaded(); }

// With no video loaded it returns silently and neither callback runs, so callers should ask
// IsLoadedRewardedVideo first.
void BaseAdvertisingComponent::ShowRewardedVideo(const std::string& place, std::function<void()> completed,
                                                 std::function<void()> closed) {
    if (!IsLoadedRewardedVideo()) {
        return;
    }
    HideBanner();
    OnAdRewardedStart(place);
    _adsShowing = true;
    _rewardedCompletedCallback = std::move(completed);
    _rewardedClosedCallback = std::move(closed);
    _rewarded->Show();
}

void BaseAdvertisingComponent::OnAdInterstitialClose() {
    // Cleared before the callback is queued, so the callback can already bring the banner back.
    _adsShowing = false;
    RunInterstitialClosed();
}

void BaseAdvertisingComponent::OnAdRewardedClose() {
    _adsShowing = false;
    RunRewardedClosed();
}

// Leaves _adsShowing set, as the video counts as open until its close event.
void BaseAdvertisingComponent::OnAdRewardedComplete() { RunRewardedCompleted(); }

// Fires only on a change: 90 given twice in a row sends one signal. The height is stored before
// the signal goes out, and also when there is no bus.
void BaseAdvertisingComponent::SetBannerArea(float height) {
    if (height == _bannerArea) {
        return;
    }
    _bannerArea = height;
    if (_signalBus != nullptr) {
        _signalBus->Fire(BannerAreaUpdateSignal{height});
    }
}

// Puts the action off to the update instead of running it inside the ad event. An empty one is
// accepted, since a caller may pass no callback.
void BaseAdvertisingComponent::RunNextFrame(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (!IsActiveAndEnabled()) {
        // No routine can carry it; an inactive environment is being torn down.
        LOG_WARN("ads: an ad event arrived while the advertising component is inactive; its action is dropped");
        return;
    }
    RunInUpdate(std::move(action));
}

// Passes a copy; the member keeps the callback until the next ShowInterstitial replaces it.
void BaseAdvertisingComponent::RunInterstitialClosed() { RunNextFrame(_interstitialClosedCallback); }

void BaseAdvertisingComponent::RunRewardedCompleted() { RunNextFrame(_rewardedCompletedCallback); }

void BaseAdvertisingComponent::RunRewardedClosed() { RunNextFrame(_rewardedClosedCallback); }

}  // namespace Tindrel::Environment::Ads
