/*
 * Adapts one ad of the shared network to callback members. The constructor creates the ad there
 * and subscribes with a lambda holding `this`; the public calls forward by the id in _ad, and
 * events come back through OnEvent(). An id of 0 means destroyed, after which the public calls do
 * nothing.
 */
#include "platform/services/LocalYandexAd.hpp"

#include <utility>

namespace Platform::Services {

LocalYandexAd::LocalYandexAd(LocalAdNetwork& network, AdFormat format, std::string unitId)
        : _network(&network), _format(format), _unitId(std::move(unitId)) {
    _ad = _network->Create(_format, _unitId, [this](const AdEvent& e) { OnEvent(e); });
}

LocalYandexAd::~LocalYandexAd() { Destroy(); }

void LocalYandexAd::LoadAd(const YandexAdRequest& /*request*/) {
    if (_ad != 0) {
        _network->Request(_ad);
    }
}

bool LocalYandexAd::IsLoaded() const { return _ad != 0 && _network->IsLoaded(_ad); }

void LocalYandexAd::Show() {
    if (_ad == 0) {
        return;
    }
    if (_format == AdFormat::Banner) {
        _network->SetBannerVisible(_ad, true);
    } else {
        // Only full-screen formats get here; a banner is switched visible or hidden instead.
        _network->Show(_ad);
    }
}

void LocalYandexAd::Hide() {
    if (_ad != 0 && _format == AdFormat::Banner) {
        _network->SetBannerVisible(_ad, false);
    }
}

void LocalYandexAd::Destroy() {
    if (_ad != 0) {
        // _ad is zeroed before the network call, so a second Destroy(), such as the destructor's,
        // finds nothing left to do.
        _network->Destroy(std::exchange(_ad, 0));
    }
}

void LocalYandexAd::OnEvent(const AdEvent& e) {
    // Copies: a callback may destroy this object.
    auto call = [](std::function<void()> fn) {
        if (fn) {
            fn();
        }
    };
    switch (e.type) {
        case AdEventType::Loaded:
            return call(OnAdLoaded);
        case AdEventType::Failed:
            // The copy keeps the function alive while it runs, even if it destroys this object; no
            // member is touched afterwards.
            if (auto fn = OnAdFailedToLoad) {
                fn(e.noFill ? NoFillMessage : FailureMessage);
            }
            return;
        case AdEventType::Clicked:
            return call(OnLeftApplication);
        case AdEventType::Closed:
            return call(OnAdDismissed);
        case AdEventType::Rewarded:
            return call(OnRewarded);
        case AdEventType::Expired:
            // The SDK has no expiry event: the ad simply stops being loaded.
            return;
    }
}

}  // namespace Platform::Services
