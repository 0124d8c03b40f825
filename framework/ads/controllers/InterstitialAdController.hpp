/*
 * Links the interstitial's wrapper to the advertising component: the constructor creates the
 * wrapper of the list's current unit, Show passes the request on, and the wrapper's click and
 * close events go to the listener.
 */
#pragma once
// Interstitials: shown only when loaded; when one closes the next starts loading at once.
#include "framework/ads/controllers/BaseAdController.hpp"
#include "framework/ads/controllers/listeners/IAdControllerListeners.hpp"

namespace Tindrel::Environment::Ads::Controllers {

class InterstitialAdController final : public BaseAdController<Wrappers::IInterstitialAdWrapper,
                                                               Wrappers::Listeners::IInterstitialAdWrapperListener> {
public:
    InterstitialAdController(Data::AdIdsContainerData& ids, Wrappers::AdFactory& factory,
                             const Platform::Core::IClock& clock, Listeners::IInterstitialAdListener& listener)
            : BaseAdController(ids, factory, clock), _listener(&listener) {
        UpdateCurrentAdWrapper();
    }

    void Show() {
        // The controller's state covers the load and expiry events, and the wrapper is asked as
        // well; if either says no, the call does nothing and the caller is not told.
        if (IsLoaded() && CurrentAdWrapper() != nullptr && CurrentAdWrapper()->IsLoaded()) {
            CurrentAdWrapper()->Show();
        }
    }
    Platform::Core::TimeSpan TimePauseBeforeTryLoad() const override {
        return Platform::Core::TimeSpan::FromSeconds(30);
    }
    void OnAdClick() override { _listener->OnAdInterstitialClick(); }
    void OnAdClosed() override {
        // The listener hears of the close first; Reload may destroy the wrapper that sent this
        // event, so it comes last.
        _listener->OnAdInterstitialClose();
        Reload();
    }

protected:
    std::unique_ptr<Wrappers::IInterstitialAdWrapper> CreateAdWrapper(const Data::AdIdData& id) override {
        return Factory().CreateInterstitial(id, *this);
    }

private:
    Listeners::IInterstitialAdListener* _listener;
};

}  // namespace Tindrel::Environment::Ads::Controllers
