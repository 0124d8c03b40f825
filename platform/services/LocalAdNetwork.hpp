#pragma once
// The local ad network: what the two ad SDKs would do, served from this machine so that every
// ad path of the game can be seen and tested without an outside account. It behaves like an
// SDK: a load answers after the unit's latency, with an ad, a no-fill or a failure; a loaded
// full-screen ad may expire; every answer and every event is delivered inside Poll() on a later
// frame, never inside the call that caused it.
//
// Behaviour per unit comes from a local settings file (<data>/ads_network.json):
//   {"seed": 7,                      optional: the same answers in every run
//    "startUpSeconds": 0.5,          the mediating SDK's start-up
//    "default": {"latency": 1, "noFill": 0.1, "failure": 0, "expiry": 0},
//    "units": {"<unit id>": {...the same members...}}}
// latency and expiry are seconds (expiry 0: never), noFill and failure chances from 0 to 1. A
// missing, malformed or out-of-range member keeps its built-in value (logged); the file is read
// through the JSON facade with its limits, and at most MaxUnits units are taken.
//
// What the network shows is drawn by the game (IHouseAdPresenter): full-screen cards that the
// presenter closes with or without the reward, and one banner strip. The two SDK shapes over
// this network are LocalMopubSdk (global events carrying the unit id) and LocalYandexAd (one
// object per ad with its own events).
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Random.hpp"

namespace Platform::Services {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdUnitBehaviour {
    double latency = 1.0;
    double noFill = 0.0;
    double failure = 0.0;
    double expiry = 0.0;
};

struct LocalAdNetworkSettings {
    static constexpr const char* FileName = "ads_network.json";
    static constexpr std::size_t MaxUnits = 256;
    static constexpr double MaxSeconds = 86400;

    std::optional<std::uint64_t> seed;
    double startUpSeconds = 0.5;
    AdUnitBehaviour defaults;
    std::map<std::string, AdUnitBehaviour> units;

    const AdUnitBehaviour& For(const std::string& unitId) const;

    // No text: the built-in settings, silently (the file is optional).
    static LocalAdNetworkSettings FromText(const std::optional<std::string>& text);
    static LocalAdNetworkSettings Load(const std::filesystem::path& dataDir);
};

// Draws what the network shows. For a full-screen ad it later reports back through the
// network's Click and Close; the banner it only draws.
class IHouseAdPresenter {
public:
    virtual ~IHouseAdPresenter() = default;
    // `creative` picks what the card shows (any non-negative number; the presenter wraps it).
    virtual void PresentFullScreen(int ad, AdFormat format, int creative) = 0;
    virtual void PresentBanner(bool visible, int creative) = 0;
};

enum class AdEventType { Loaded, Failed, Clicked, Closed, Rewarded, Expired };

struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    // For Failed: the network had no ad (rather than a failure).
    bool noFill = false;
};

class LocalAdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    explicit LocalAdNetwork(LocalAdNetworkSettings settings);
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // `done` runs on the first poll at least startUpSeconds later.
    void StartUp(std::function<void()> done);

    // A new ad of a unit; nothing is requested yet. The listener hears every event of the ad
    // until it is destroyed.
    int Create(AdFormat format, std::string unitId, Listener listener);
    // Asks for an ad. A banner keeps showing its current ad until the answer; a full-screen ad
    // drops what it had loaded.
    void Request(int ad);
    bool IsLoaded(int ad) const;
    // A loaded full-screen ad goes to the presenter (without one it closes on the next poll,
    // without reward); anything else is ignored. A banner: see SetBannerVisible.
    void Show(int ad);
    // The banner strip shows this banner's ad while it has one; one banner at a time.
    void SetBannerVisible(int ad, bool visible);
    void Destroy(int ad);

    // From the presenter, for the full-screen ad it shows.
    void Click(int ad);
    void Close(int ad, bool rewarded);
    // A press on the banner strip (the ad it shows, when one is visible).
    void ClickBanner() {
        if (_bannerVisible) {
            Click(_banner);
        }
    }
    // The full-screen ad on screen (0: none).
    int ShowingAd() const { return _showing; }

    // Changes one unit's behaviour from the next request on (tests, the automation driver).
    void SetUnitBehaviour(const std::string& unitId, AdUnitBehaviour behaviour) { _settings.units[unitId] = behaviour; }
    void SetDefaultBehaviour(AdUnitBehaviour behaviour) {
        _settings.defaults = behaviour;
        _settings.units.clear();
    }

    // Not owned; null: nothing is drawn.
    void SetPresenter(IHouseAdPresenter* presenter);
    bool IsShowingFullScreen() const { return _showing != 0; }
    bool IsBannerVisible() const { return _bannerVisible; }

    // Advances the network to `now` (seconds of any steady clock) and delivers what is due.
    void Poll(double now);

private:
    struct Ad {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        Listener listener;
        bool loaded = false;
        bool pending = false;
        double answerAt = 0;
        double expireAt = 0;
        int creative = 0;
    };
    struct Queued {
        int ad = 0;
        AdEvent event;
    };

    Ad* Find(int ad);
    const Ad* Find(int ad) const;
    void Queue(int ad, AdEvent event) { _queue.push_back({ad, event}); }
    void Answer(int id, Ad& ad);
    void UpdateBanner();

    LocalAdNetworkSettings _settings;
    Platform::Core::Random _random;
    std::map<int, Ad> _ads;
    std::deque<Queued> _queue;
    std::vector<std::pair<double, std::function<void()>>> _startUps;
    IHouseAdPresenter* _presenter = nullptr;
    double _now = 0;
    int _nextId = 1;
    int _showing = 0;
    int _closeUnpresented = 0;
    int _banner = 0;
    bool _bannerVisible = false;
    int _bannerCreative = -1;
};

}  // namespace Platform::Services
