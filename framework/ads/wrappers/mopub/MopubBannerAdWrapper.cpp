/*
 * Keeps the wish to show a banner apart from the state of its load. Show records the wish and
 * requests an ad if none is loaded; the loaded event then applies the wish as it stands at that
 * moment, so a Hide during loading keeps the new banner off screen. On-screen time belongs to one
 * loaded ad and starts from zero with the next.
 */
#include "framework/ads/wrappers/mopub/MopubBannerAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

using Platform::Core::TimeSpan;
using Kind = Platform::Services::MopubEvent::Kind;

MopubBannerAdWrapper::MopubBannerAdWrapper(Platform::Services::LocalMopubSdk& sdk, const Platform::Core::IClock& clock,
                                           std::string id, Listeners::IAdWrapperListener& listener)
        : BaseMopubAdWrapper(sdk, std::move(id), listener), _clock(&clock) {
    Subscribe();
}

TimeSpan MopubBannerAdWrapper::TimeLastShowing() const {
    // The start time counts only while a loaded banner is shown; otherwise the stretch is zero.
    return _showing && _loaded ? _clock->Now() - _timeStartShowing : TimeSpan{};
}

// Example: 20 s banked by an earlier Hide and 5 s in the current stretch give 25 s.
TimeSpan MopubBannerAdWrapper::TimeShowing() const { return _timeShowing + TimeLastShowing(); }

void MopubBannerAdWrapper::Reload() {
    // A hidden banner is not reloaded, which is why Show sets _showing before it calls this.
    if (!_showing || _requesting) {
        return;
    }
    _requesting = true;
    _loaded = false;
    if (_requested) {
        Sdk().RefreshBanner(Id);
    } else {
        _requested = true;
        Sdk().RequestBanner(Id, 320, 50);
    }
}

void MopubBannerAdWrapper::Show() {
    _showing = true;
    // The pending request will show the banner when its loaded event arrives.
    if (_requesting) {
        return;
    }
    if (!_loaded) {
        Reload();
        return;
    }
    Sdk().ShowBanner(Id, true);
    _timeStartShowing = _clock->Now();
}

void MopubBannerAdWrapper::Hide() {
    if (!_showing) {
        return;
    }
    _showing = false;
    Sdk().ShowBanner(Id, false);
    // Without a loaded ad there is no stretch to bank.
    if (_loaded) {
        _timeShowing = _timeShowing + (_clock->Now() - _timeStartShowing);
    }
}

void MopubBannerAdWrapper::Destroy() {
    Unsubscribe();
    Sdk().DestroyBanner(Id);
}

// The listener is told last: its answer may destroy this wrapper.
void MopubBannerAdWrapper::OnSdkEvent(const Event& e) {
    if (e.unitId != Id) {
        return;
    }
    switch (e.kind) {
        case Kind::BannerLoaded:
            Sdk().ShowBanner(Id, _showing);
            if (_showing) {
                _timeStartShowing = _clock->Now();
            }
            _requesting = false;
            _loaded = true;
            _timeShowing = TimeSpan{};
            Listener->OnAdLoaded();
            break;
        case Kind::BannerFailed:
            _requesting = false;
            _loaded = false;
            OnFailed(e.unitId, e.message);
            break;
        case Kind::BannerClicked:
            Listener->OnAdClick();
            break;
        default:
            break;
    }
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
