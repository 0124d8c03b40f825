/*
 * Keeps the request for a banner (_showing) apart from the wrapper that draws it, so the request
 * survives while the loading code changes wrappers underneath.
 */
#include "framework/ads/controllers/BannerAdController.hpp"

namespace Tindrel::Environment::Ads::Controllers {

BannerAdController::BannerAdController(Data::AdIdsContainerData& ids, Wrappers::AdFactory& factory,
                                       const Platform::Core::IClock& clock, Listeners::IBannerAdListener& listener,
                                       Platform::Core::TimeSpan timeBetweenRefresh)
        : BaseAdController(ids, factory, clock), _listener(&listener), _timeBetweenRefresh(timeBetweenRefresh) {
    // Done here because creation goes through the virtual CreateAdWrapper, which the base
    // constructor cannot dispatch to this class.
    UpdateCurrentAdWrapper();
}

void BannerAdController::Show() {
    // Remembered even without a wrapper: Reload then shows the first one it obtains.
    _showing = true;
    if (auto* wrapper = CurrentAdWrapper()) {
        wrapper->Show();
    }
}

void BannerAdController::Hide() {
    _showing = false;
    if (auto* wrapper = CurrentAdWrapper()) {
        wrapper->Hide();
    }
}

void BannerAdController::Reload() {
    const auto* before = CurrentAdWrapper();
    BaseAdController::Reload();
    // A new unit's banner takes the old one's place on screen.
    if (_showing && CurrentAdWrapper() != nullptr && CurrentAdWrapper() != before) {
        CurrentAdWrapper()->Show();
    }
}

void BannerAdController::RefreshBannerIfNeed() {
    auto* wrapper = CurrentAdWrapper();
    // Both limits are strict: with a refresh time of 30 s, a banner at exactly 30 s waits for a
    // later check.
    if (_showing && wrapper != nullptr && wrapper->TimeShowing() > _timeBetweenRefresh &&
        wrapper->TimeLastShowing() > TimeCriticalShow) {
        Reload();
    }
}

}  // namespace Tindrel::Environment::Ads::Controllers
