/*
 * Wires the network, the mediating SDK and both factories into one object whose time moves only
 * through Run. Each frame advances the clock and polls the network, and what the network presents
 * is recorded for the test to read. The harness connects the presenter itself but leaves the
 * listener for the test to attach. A test that needs the mediating SDK calls StartMopub first,
 * which itself uses up one second of that time.
 */
#pragma once
// The ad system over a real local ad network, with a manual clock: both network factories,
// a presenter that records what would be drawn and closes cards when told, and a listener
// that counts what the controllers report.
#include "framework/ads/controllers/listeners/IAdControllerListeners.hpp"
#include "framework/ads/wrappers/AdFactory.hpp"
#include "framework/ads/wrappers/mopub/MopubAdFactory.hpp"
#include "framework/ads/wrappers/yandex/YandexAdFactory.hpp"
#include "platform/core/Clock.hpp"
#include "platform/services/LocalAdNetwork.hpp"
#include "platform/services/LocalMopubSdk.hpp"

#include <memory>
#include <string>
#include <vector>

namespace AdsTest {

using Platform::Services::AdFormat;
using Platform::Services::AdUnitBehaviour;

struct RecordingPresenter final : Platform::Services::IHouseAdPresenter {
    // In call order, with repeats kept.
    std::vector<std::pair<int, AdFormat>> shown;
    bool bannerVisible = false;
    // Counts calls, not real changes: showing a banner that is already visible adds one too.
    int bannerChanges = 0;
    void PresentFullScreen(int ad, AdFormat format, int /*creative*/) override { shown.emplace_back(ad, format); }
    void PresentBanner(bool visible, int /*creative*/) override {
        bannerVisible = visible;
        ++bannerChanges;
    }
};

// One object can serve all three kinds of controller. The counters are never reset, so they are
// totals since construction.
struct CountingListener final : Tindrel::Environment::Ads::Controllers::Listeners::IBannerAdListener,
                                Tindrel::Environment::Ads::Controllers::Listeners::IInterstitialAdListener,
                                Tindrel::Environment::Ads::Controllers::Listeners::IRewardedAdListener {
    int bannerClicks = 0, interstitialClicks = 0, interstitialCloses = 0;
    int rewardedClicks = 0, rewardedCloses = 0, rewardedCompletes = 0, rewardedStatus = 0;
    void OnAdBannerClick() override { ++bannerClicks; }
    void OnAdInterstitialClick() override { ++interstitialClicks; }
    void OnAdInterstitialClose() override { ++interstitialCloses; }
    void OnAdRewardedClick() override { ++rewardedClicks; }
    void OnAdRewardedClose() override { ++rewardedCloses; }
    void OnAdRewardedComplete() override { ++rewardedCompletes; }
    void OnAdRewardedStatusChanged() override { ++rewardedStatus; }
};

// The fixed seed gives each harness the same starting point. The start-up time has to stay below
// the second that StartMopub runs for.
inline Platform::Services::LocalAdNetworkSettings Settings(AdUnitBehaviour defaults) {
    Platform::Services::LocalAdNetworkSettings s;
    s.seed = 1;
    s.startUpSeconds = 0.5;
    s.defaults = defaults;
    return s;
}

struct Harness {
    explicit Harness(AdUnitBehaviour defaults = {.latency = 0.2})
            : network(Settings(defaults)),
              mopub(network),
              factory(std::make_unique<Tindrel::Environment::Ads::Wrappers::Yandex::YandexAdFactory>(network, clock),
                      std::make_unique<Tindrel::Environment::Ads::Wrappers::Mopub::MopubAdFactory>(
                              mopub, clock, std::vector<Platform::Services::MopubMediatedNetwork>{})) {
        // Done in the body because the presenter is declared after the network and is not yet
        // built while the network is being constructed.
        network.SetPresenter(&presenter);
    }

    // Frames of `dt` seconds for `seconds` in all, on both the clock and the network.
    void Run(double seconds, double dt = 0.1) {
        // Ten additions of 0.1 give slightly less than 1, so without the tolerance Run(1) would
        // take an eleventh frame. Time is rounded up to whole frames: Run(0.25) takes three and
        // moves 0.3 s. A dt of zero would never end.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            now += dt;
            // The clock takes whole milliseconds, so 0.1 becomes 100. A dt such as 1/60 becomes 17
            // ms and lets the clock drift from now. It moves before the poll, so callbacks see the
            // new time.
            clock.Advance(Platform::Core::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(dt * 1000 + 0.5)));
            network.Poll(now);
        }
    }
    // Starts the mediating SDK (the factories' start-up with one unit of it).
    void StartMopub() {
        bool done = false;
        factory.InitFactories([&] { done = true; }, {{Tindrel::Environment::Ads::Data::AdNetwork::Mopub, "x"}}, {}, {});
        Run(1);
        if (!done) {
            throw std::runtime_error("the mediating SDK did not start");
        }
    }

    // Order matters: members are built in declaration order, and the SDK and the factory take
    // references to the clock and the network above them.
    Platform::Core::ManualClock clock{Platform::Core::DateTime(2024, 3, 1, 12)};
    Platform::Services::LocalAdNetwork network;
    Platform::Services::LocalMopubSdk mopub;
    Tindrel::Environment::Ads::Wrappers::AdFactory factory;
    RecordingPresenter presenter;
    CountingListener listener;
    double now = 0;
};

}  // namespace AdsTest
