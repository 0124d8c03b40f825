/*
 * Presents the local ad network as an SDK whose callers name ads by format and unit id and hear
 * about them through shared handlers. A request finds or creates the network ad for that pair in
 * _ads and passes its id on; the network calls back from its Poll, OnNetworkEvent translates the
 * event, and Broadcast hands it to the subscribers. InitializeSdk must have completed before
 * requests reach the network. Callbacks given to StartUp cannot be withdrawn, so they watch _alive
 * to notice that this object is gone.
 */
#include "platform/services/LocalMopubSdk.hpp"

#include "platform/core/Log.hpp"

#include <utility>

namespace Platform::Services {

using Kind = MopubEvent::Kind;

LocalMopubSdk::LocalMopubSdk(LocalAdNetwork& network) : _network(&network) {}

// The listeners of these ads capture `this`, so the ads must go before the object does. The
// network has to outlive this object, as it is still called here.
LocalMopubSdk::~LocalMopubSdk() {
    *_alive = false;
    for (const auto& [key, ad] : _ads) {
        _network->Destroy(ad);
    }
}

int LocalMopubSdk::Subscribe(std::function<void(const MopubEvent&)> handler) {
    // Both kinds of handler draw from one counter, so a token given to the wrong unsubscribe call
    // matches nothing.
    const int token = _nextToken++;
    _handlers.emplace(token, std::move(handler));
    return token;
}

void LocalMopubSdk::Unsubscribe(int token) { _handlers.erase(token); }

int LocalMopubSdk::SubscribeInitialized(std::function<void()> handler) {
    const int token = _nextToken++;
    _initHandlers.emplace(token, std::move(handler));
    return token;
}

void LocalMopubSdk::UnsubscribeInitialized(int token) { _initHandlers.erase(token); }

void LocalMopubSdk::InitializeSdk(const MopubSdkConfiguration& configuration) {
    // Only the first call counts; a later one does not replace the stored configuration.
    if (_initializing || _initialized) {
        return;
    }
    _initializing = true;
    _configuration = configuration;
    _network->StartUp([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) {
            return;
        }
        // Set before the handlers run, so that a handler can request ads straight away.
        _initialized = true;
        // A handler may unsubscribe itself.
        const auto handlers = _initHandlers;
        for (const auto& [token, handler] : handlers) {
            // Skips a handler that an earlier one unsubscribed in this round; one added during the
            // round is not in the copy and is not called.
            if (_initHandlers.count(token) != 0 && handler) {
                handler();
            }
        }
    });
}

// Creates the network ads without requesting anything, so it also works before start-up has
// finished.
void LocalMopubSdk::LoadPluginsForAdUnits(AdFormat format, const std::vector<std::string>& unitIds) {
    for (const std::string& unit : unitIds) {
        AdOf(format, unit);
    }
}

// Returns 0 when there is no such ad. The network's ids start at 1 and it finds nothing under 0,
// so the ready checks and the show calls can pass the result on unchecked.
int LocalMopubSdk::FindAd(AdFormat format, const std::string& unitId) const {
    const auto it = _ads.find({format, unitId});
    return it != _ads.end() ? it->second : 0;
}

int LocalMopubSdk::AdOf(AdFormat format, const std::string& unitId) {
    if (const int ad = FindAd(format, unitId); ad != 0) {
        return ad;
    }
    // The listener keeps its own copies of the format and unit id, since it outlives this call.
    // Later requests for the same pair reuse this ad.
    const int ad = _network->Create(format, unitId,
                                    [this, format, unitId](const AdEvent& e) { OnNetworkEvent(format, unitId, e); });
    _ads[{format, unitId}] = ad;
    return ad;
}

void LocalMopubSdk::Request(AdFormat format, const std::string& unitId) {
    if (!_initialized) {
        // A request made before start-up fails, on a later poll like every answer.
        const Kind kind = format == AdFormat::Banner         ? Kind::BannerFailed
                          : format == AdFormat::Interstitial ? Kind::InterstitialFailed
                                                             : Kind::RewardedFailed;
        // StartUp serves as a plain timer here, and the failure comes even if the SDK starts in
        // between. With the built-in 0.5 seconds, InitializeSdk at 10 and a request at 10.2 give
        // start-up at 10.5 and the failure at 10.7.
        _network->StartUp([this, alive = std::weak_ptr<bool>(_alive), kind, unitId] {
            if (!alive.expired()) {
                Broadcast({kind, unitId, NotInitializedMessage});
            }
        });
        return;
    }
    _network->Request(AdOf(format, unitId));
}

// The size is ignored, which makes this the same as RefreshBanner.
void LocalMopubSdk::RequestBanner(const std::string& unitId, float /*width*/, float /*height*/) {
    Request(AdFormat::Banner, unitId);
}

void LocalMopubSdk::RefreshBanner(const std::string& unitId) { Request(AdFormat::Banner, unitId); }

// A unit with no ad yet is ignored and the wish is not remembered, so the banner must have been
// requested or preloaded first.
void LocalMopubSdk::ShowBanner(const std::string& unitId, bool shown) {
    if (const int ad = FindAd(AdFormat::Banner, unitId); ad != 0) {
        _network->SetBannerVisible(ad, shown);
    }
}

// The next request for this unit creates a new network ad, which stays hidden until ShowBanner is
// called again.
void LocalMopubSdk::DestroyBanner(const std::string& unitId) {
    if (const int ad = FindAd(AdFormat::Banner, unitId); ad != 0) {
        _network->Destroy(ad);
        _ads.erase({AdFormat::Banner, unitId});
    }
}

void LocalMopubSdk::RequestInterstitial(const std::string& unitId) { Request(AdFormat::Interstitial, unitId); }

bool LocalMopubSdk::IsInterstitialReady(const std::string& unitId) const {
    return _network->IsLoaded(FindAd(AdFormat::Interstitial, unitId));
}

void LocalMopubSdk::ShowInterstitial(const std::string& unitId) {
    _network->Show(FindAd(AdFormat::Interstitial, unitId));
}

void LocalMopubSdk::DestroyInterstitial(const std::string& unitId) {
    if (const int ad = FindAd(AdFormat::Interstitial, unitId); ad != 0) {
        _network->Destroy(ad);
        _ads.erase({AdFormat::Interstitial, unitId});
    }
}

void LocalMopubSdk::RequestRewardedVideo(const std::string& unitId) { Request(AdFormat::Rewarded, unitId); }

bool LocalMopubSdk::HasRewardedVideo(const std::string& unitId) const {
    return _network->IsLoaded(FindAd(AdFormat::Rewarded, unitId));
}

void LocalMopubSdk::ShowRewardedVideo(const std::string& unitId) { _network->Show(FindAd(AdFormat::Rewarded, unitId)); }

void LocalMopubSdk::Broadcast(const MopubEvent& event) {
    // A handler may unsubscribe (itself or another) while the event goes round.
    const auto handlers = _handlers;
    for (const auto& [token, handler] : handlers) {
        // Checked against the live map, so a handler removed earlier in this round is not called
        // from the copy.
        if (_handlers.count(token) != 0 && handler) {
            handler(event);
        }
    }
}

// `unitId` refers to the string held inside the listener. Poll runs a copy of that listener, so
// the reference stays valid even if a handler destroys the ad.
void LocalMopubSdk::OnNetworkEvent(AdFormat format, const std::string& unitId, const AdEvent& e) {
    const std::string failure = e.noFill ? NoFillMessage : FailureMessage;
    switch (format) {
        case AdFormat::Banner:
            switch (e.type) {
                case AdEventType::Loaded:
                    return Broadcast({Kind::BannerLoaded, unitId, {}});
                case AdEventType::Failed:
                    return Broadcast({Kind::BannerFailed, unitId, failure});
                case AdEventType::Clicked:
                    return Broadcast({Kind::BannerClicked, unitId, {}});
                // The network expires and closes only full-screen ads, so a banner has no further
                // events to pass on.
                default:
                    return;
            }
        case AdFormat::Interstitial:
            switch (e.type) {
                case AdEventType::Loaded:
                    return Broadcast({Kind::InterstitialLoaded, unitId, {}});
                case AdEventType::Failed:
                    return Broadcast({Kind::InterstitialFailed, unitId, failure});
                case AdEventType::Clicked:
                    return Broadcast({Kind::InterstitialClicked, unitId, {}});
                case AdEventType::Closed:
                    return Broadcast({Kind::InterstitialDismissed, unitId, {}});
                case AdEventType::Expired:
                    return Broadcast({Kind::InterstitialExpired, unitId, {}});
                // The network queues a reward only for ads of the rewarded format, so there is
                // nothing to translate here.
                case AdEventType::Rewarded:
                    return;
            }
            return;
        case AdFormat::Rewarded:
            switch (e.type) {
                case AdEventType::Loaded:
                    return Broadcast({Kind::RewardedLoaded, unitId, {}});
                case AdEventType::Failed:
                    return Broadcast({Kind::RewardedFailed, unitId, failure});
                case AdEventType::Clicked:
                    return Broadcast({Kind::RewardedClicked, unitId, {}});
                case AdEventType::Closed:
                    return Broadcast({Kind::RewardedClosed, unitId, {}});
                case AdEventType::Rewarded:
                    return Broadcast({Kind::RewardedReceived, unitId, {}});
                // Expiry of a rewarded ad is reported as a failure, unlike an interstitial's,
                // which has its own kind; only the message tells it from a failed load.
                case AdEventType::Expired:
                    return Broadcast({Kind::RewardedFailed, unitId, ExpiredMessage});
            }
            return;
    }
}

}  // namespace Platform::Services
