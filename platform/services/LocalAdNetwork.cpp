/*
 * Simulates an ad network on a clock that moves only in Poll(). Requests and start-ups get a due
 * time counted from _now; Poll() runs the due start-ups, answers due requests by random draw,
 * expires unused full-screen ads, refreshes the banner strip and then hands the queued events to
 * the listeners. The other methods only change state or add to _queue, so listeners are called
 * from Poll() alone. Id 0 stands for no ad in _showing, _banner and _closeUnpresented. The
 * settings readers at the top fall back member by member.
 */
#include "platform/services/LocalAdNetwork.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform::Services {

using Platform::Json::Node;

namespace {

// `field` takes the member when it is a number within lowest..highest; otherwise it keeps its
// value and the fault is logged.
void ReadNumber(const Node& obj, const char* key, double lowest, double highest, double& field,
                const std::string& where) {
    const Node v = obj[key];
    if (v.IsMissing()) {
        return;
    }
    // The range test below is a negated "inside" test, so a NaN, which fails both comparisons, is
    // refused as well.
    const double x = v.IsNumber() ? v.AsDouble(-1) : -1;
    if (!v.IsNumber() || !(x >= lowest && x <= highest)) {
        LOG_WARN("ad network settings: {}.{} is not a number from {} to {}; keeping {}", where, key, lowest, highest,
                 field);
        return;
    }
    field = x;
}

// `b` is a copy that holds the fallback values, and each member read overwrites only its own
// field. With a fallback latency of 2, {"noFill": 1} gives latency 2 and noFill 1.
AdUnitBehaviour ReadBehaviour(const Node& obj, AdUnitBehaviour b, const std::string& where) {
    if (!obj.IsObject()) {
        LOG_WARN("ad network settings: {} is not an object; ignored", where);
        return b;
    }
    ReadNumber(obj, "latency", 0, LocalAdNetworkSettings::MaxSeconds, b.latency, where);
    ReadNumber(obj, "noFill", 0, 1, b.noFill, where);
    ReadNumber(obj, "failure", 0, 1, b.failure, where);
    ReadNumber(obj, "expiry", 0, LocalAdNetworkSettings::MaxSeconds, b.expiry, where);
    return b;
}

}  // namespace

// The result refers into this object, so erasing the unit's entry would leave it dangling.
const AdUnitBehaviour& LocalAdNetworkSettings::For(const std::string& unitId) const {
    const auto it = units.find(unitId);
    return it != units.end() ? it->second : defaults;
}

LocalAdNetworkSettings LocalAdNetworkSettings::FromText(const std::optional<std::string>& text) {
    LocalAdNetworkSettings s;
    if (!text) {
        return s;
    }
    const Node root = Platform::Json::Parse(*text, "ad network settings");
    if (!root.IsObject()) {
        LOG_ERROR("ad network settings: not a JSON object; using the built-in settings");
        return s;
    }
    const Node seed = root["seed"];
    // 0 is a valid seed: the constructor tests whether the optional is set, not its value.
    if (seed.IsInteger() && seed.AsLong(-1) >= 0) {
        s.seed = static_cast<std::uint64_t>(seed.AsLong(0));
    } else if (!seed.IsMissing()) {
        LOG_WARN("ad network settings: seed is not a whole number from 0; the answers differ from run to run");
    }
    ReadNumber(root, "startUpSeconds", 0, MaxSeconds, s.startUpSeconds, "settings");
    // Has to come before the units: each unit starts from s.defaults as it stands then, so a
    // member the unit leaves out takes the file's default.
    if (const Node d = root["default"]; !d.IsMissing()) {
        s.defaults = ReadBehaviour(d, s.defaults, "default");
    }
    const Node units = root["units"];
    if (units.IsObject()) {
        std::size_t taken = 0;
        for (const auto& member : units.Members()) {
            if (taken == MaxUnits) {
                LOG_WARN("ad network settings: more than {} units; the rest are ignored", MaxUnits);
                break;
            }
            // Only the label for the log is cut to 64 characters; the map keeps the whole key.
            s.units[member.key] = ReadBehaviour(member.value, s.defaults, "units." + member.key.substr(0, 64));
            ++taken;
        }
    } else if (!units.IsMissing()) {
        LOG_WARN("ad network settings: units is not an object; ignored");
    }
    return s;
}

LocalAdNetworkSettings LocalAdNetworkSettings::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / FileName;
    std::error_code ec;
    // A missing file stays silent. With `ec` passed, a failed lookup does not throw but answers
    // false and ends the same way.
    if (!std::filesystem::exists(file, ec)) {
        return {};
    }
    auto text = Platform::Core::ReadFile(file, Platform::Core::MaxSettingsFileBytes);
    if (!text) {
        LOG_WARN("ad network settings: {} cannot be read; using the built-in settings", file.string());
        return {};
    }
    return FromText(text);
}

// _random reads _settings, not the moved-from parameter, and relies on _settings being declared
// first in the class.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings)
        : _settings(std::move(settings)),
          _random(_settings.seed ? Platform::Core::Random(*_settings.seed) : Platform::Core::Random()) {}

void LocalAdNetwork::StartUp(std::function<void()> done) {
    _startUps.emplace_back(_now + _settings.startUpSeconds, std::move(done));
}

int LocalAdNetwork::Create(AdFormat format, std::string unitId, Listener listener) {
    const int id = _nextId++;
    Ad ad;
    ad.format = format;
    ad.unitId = std::move(unitId);
    ad.listener = std::move(listener);
    _ads.emplace(id, std::move(ad));
    return id;
}

LocalAdNetwork::Ad* LocalAdNetwork::Find(int ad) {
    const auto it = _ads.find(ad);
    return it != _ads.end() ? &it->second : nullptr;
}

const LocalAdNetwork::Ad* LocalAdNetwork::Find(int ad) const {
    const auto it = _ads.find(ad);
    return it != _ads.end() ? &it->second : nullptr;
}

void LocalAdNetwork::Request(int id) {
    Ad* ad = Find(id);
    if (ad == nullptr) {
        return;
    }
    if (ad->format != AdFormat::Banner) {
        ad->loaded = false;
    }
    // A second request while one is pending replaces the due time and still gives one answer. With
    // a latency of 1, requests at 10 and 10.5 are answered once, from 11.5 on.
    ad->pending = true;
    ad->answerAt = _now + _settings.For(ad->unitId).latency;
}

bool LocalAdNetwork::IsLoaded(int id) const {
    const Ad* ad = Find(id);
    return ad != nullptr && ad->loaded;
}

void LocalAdNetwork::Show(int id) {
    Ad* ad = Find(id);
    if (ad == nullptr || ad->format == AdFormat::Banner) {
        return;
    }
    if (!ad->loaded || _showing != 0) {
        LOG_WARN("ad network: {} ad of unit {} cannot be shown now",
                 ad->format == AdFormat::Rewarded ? "a rewarded" : "an interstitial", ad->unitId);
        return;
    }
    // The ad is used up and marked as showing before the presenter is called, so a presenter that
    // calls Close() at once is not ignored.
    ad->loaded = false;
    _showing = id;
    if (_presenter != nullptr) {
        _presenter->PresentFullScreen(id, ad->format, ad->creative);
    } else {
        // Without a presenter nothing would call Close() and _showing would block every later ad,
        // so Poll() closes this one.
        _closeUnpresented = id;
    }
}

// Hiding counts only for the banner now chosen: if 5 has replaced 3, hiding 3 leaves 5 on the
// strip.
void LocalAdNetwork::SetBannerVisible(int id, bool visible) {
    if (visible) {
        _banner = id;
    } else if (_banner == id) {
        _banner = 0;
    }
    UpdateBanner();
}

// Events still queued for the ad are dropped in Poll(), which no longer finds it. _showing is left
// as it is, so a card on screen still has to be closed.
void LocalAdNetwork::Destroy(int id) {
    _ads.erase(id);
    if (_banner == id) {
        _banner = 0;
        UpdateBanner();
    }
}

void LocalAdNetwork::Click(int id) {
    if ((id != 0 && id == _showing) || (id != 0 && id == _banner && _bannerVisible)) {
        Queue(id, {AdEventType::Clicked});
    }
}

void LocalAdNetwork::Close(int id, bool rewarded) {
    if (id == 0 || id != _showing) {
        return;
    }
    // Freed before the lookup, so closing an ad that was destroyed while on screen still lets the
    // next one show.
    _showing = 0;
    const Ad* ad = Find(id);
    if (rewarded && ad != nullptr && ad->format == AdFormat::Rewarded) {
        // Queued ahead of Closed, so the listener hears of the reward first.
        Queue(id, {AdEventType::Rewarded});
    }
    Queue(id, {AdEventType::Closed});
}

void LocalAdNetwork::SetPresenter(IHouseAdPresenter* presenter) {
    _presenter = presenter;
    _bannerCreative = -1;
    if (_presenter != nullptr) {
        _presenter->PresentBanner(_bannerVisible, _bannerCreative);
    }
    UpdateBanner();
}

// Runs while Poll() walks _ads, so the outcome is only queued: a listener called here could
// destroy an ad and break the walk.
void LocalAdNetwork::Answer(int id, Ad& ad) {
    ad.pending = false;
    const AdUnitBehaviour& b = _settings.For(ad.unitId);
    // Two draws every time, so one unit's chances do not shift another's sequence.
    const bool failed = _random.Value() < b.failure;
    const bool noFill = _random.Value() < b.noFill;
    if (failed || noFill) {
        // A banner loses its current ad here too. If both draws hit, the failure wins and noFill
        // is reported as false.
        ad.loaded = false;
        Queue(id, {AdEventType::Failed, !failed});
        return;
    }
    ad.loaded = true;
    ad.creative = _random.Range(0, 1 << 20);
    // 0 means never, hence the expireAt > 0 test in Poll(). Loaded at 20 with an expiry of 30, an
    // ad lapses on the first poll from 50 on.
    ad.expireAt = b.expiry > 0 ? _now + b.expiry : 0;
    Queue(id, {AdEventType::Loaded});
}

void LocalAdNetwork::UpdateBanner() {
    const Ad* ad = _banner != 0 ? Find(_banner) : nullptr;
    const bool visible = ad != nullptr && ad->loaded;
    const int creative = visible ? ad->creative : -1;
    // Poll() calls this every time; the presenter hears of it only when visibility or creative
    // changed.
    if (visible == _bannerVisible && creative == _bannerCreative) {
        return;
    }
    _bannerVisible = visible;
    _bannerCreative = creative;
    if (_presenter != nullptr) {
        _presenter->PresentBanner(visible, creative);
    }
}

void LocalAdNetwork::Poll(double now) {
    // An earlier `now` than the last leaves the clock where it was.
    _now = std::max(_now, now);
    if (!_startUps.empty()) {
        // Due callbacks are moved out before the first one runs, since a callback may call
        // StartUp() and change _startUps.
        std::vector<std::function<void()>> due;
        for (auto it = _startUps.begin(); it != _startUps.end();) {
            if (it->first <= _now) {
                due.push_back(std::move(it->second));
                it = _startUps.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& done : due) {
            if (done) {
                done();
            }
        }
    }
    for (auto& [id, ad] : _ads) {
        if (ad.pending && ad.answerAt <= _now) {
            Answer(id, ad);
        } else if (ad.loaded && ad.format != AdFormat::Banner && ad.expireAt > 0 && ad.expireAt <= _now &&
                   id != _showing) {
            // An ad requested again while its own card is up can be loaded already; its expiry
            // waits until the card is closed.
            ad.loaded = false;
            Queue(id, {AdEventType::Expired});
        }
    }
    UpdateBanner();
    if (_closeUnpresented != 0) {
        // Comes before the queue is taken below, so the Closed event goes out in this same poll.
        Close(std::exchange(_closeUnpresented, 0), false);
    }
    // Listeners may request, show or destroy ads: what they queue waits for the next poll.
    // Nothing queued: no copy of the queue either (an empty deque still allocates its map, and
    // this runs every frame).
    if (_queue.empty()) {
        return;
    }
    std::deque<Queued> due;
    due.swap(_queue);
    for (const Queued& q : due) {
        const Ad* ad = Find(q.ad);
        if (ad == nullptr || !ad->listener) {
            continue;
        }
        Listener listener = ad->listener;  // the ad may be destroyed inside the call
        listener(q.event);
    }
}

}  // namespace Platform::Services
