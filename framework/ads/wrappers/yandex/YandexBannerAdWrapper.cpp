/*
 * Runs one banner unit through request, load, show and hide, and adds up its time on screen. Show
 * starts the first request; the SDK's answer then arrives in OnLoaded or OnFailedToLoad, which
 * settle the flags that the other methods test.
 */
#include "framework/ads/wrappers/yandex/YandexBannerAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

using Platform::Core::TimeSpan;
using Platform::Services::AdFormat;

YandexBannerAdWrapper::YandexBannerAdWrapper(Platform::Services::LocalAdNetwork& network,
                                             const Platform::Core::IClock& clock, std::string id,
                                             Listeners::IAdWrapperListener& listener)
        : BaseYandexAdWrapper(network, std::move(id), listener), _clock(&clock) {}

TimeSpan YandexBannerAdWrapper::TimeLastShowing() const {
    return _showing && _loaded ? _clock->Now() - _timeStartShowing : TimeSpan{};
}

// Earlier showings plus the running one: hidden after 10 s, then shown again for 5 s, gives 15 s.
TimeSpan YandexBannerAdWrapper::TimeShowing() const { return _timeShowing + TimeLastShowing(); }

void YandexBannerAdWrapper::Reload() {
    // A hidden banner is not refreshed, and a pending request is not replaced by a second one.
    if (!_showing || _requesting) {
        return;
    }
    _requesting = true;
    _loaded = false;
    _banner = MakeAd(AdFormat::Banner);
    _banner->OnAdLoaded = [this] { OnLoaded(); };
    _banner->OnAdFailedToLoad = [this](const std::string& message) { OnFailedToLoad(message); };
    _banner->OnLeftApplication = [this] { Listener->OnAdClick(); };
    _banner->LoadAd(GameRequest());
}

void YandexBannerAdWrapper::Show() {
    _showing = true;
    // OnLoaded will see _showing and display the banner itself.
    if (_requesting) {
        return;
    }
    if (!_loaded || !_banner) {
        Reload();
        return;
    }
    _banner->Show();
    _timeStartShowing = _clock->Now();
}

void YandexBannerAdWrapper::Hide() {
    if (!_showing) {
        return;
    }
    _showing = false;
    if (_banner) {
        _banner->Hide();
    }
    // Computed directly, since TimeLastShowing already returns zero once _showing is false. A
    // banner still loading adds nothing.
    if (_loaded) {
        _timeShowing = _timeShowing + (_clock->Now() - _timeStartShowing);
    }
}

// The listener is told last: its answer may destroy this wrapper.
void YandexBannerAdWrapper::OnLoaded() {
    if (_showing) {
        _banner->Show();
        _timeStartShowing = _clock->Now();
    } else {
        _banner->Hide();
    }
    _requesting = false;
    _loaded = true;
    // The total belongs to one loaded banner, so each load starts from zero.
    _timeShowing = TimeSpan{};
    Listener->OnAdLoaded();
}

void YandexBannerAdWrapper::OnFailedToLoad(const std::string& message) {
    // Cleared before the listener hears of it; otherwise a Reload made from its answer would
    // return early.
    _requesting = false;
    _loaded = false;
    OnFailed(message);
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
