/*
 * Extends the shared loading steps so that each ends with a status notice to the listener. The
 * base method runs first in each of them, so a listener that asks IsLoaded during the notice gets
 * the new state. Clicks, the reward and the close are passed straight on.
 */
#pragma once
// Rewarded videos: every change of what is loaded is told to the listener (the availability
// of the video buttons); may-reload, sent just before closed, starts the next load.
#include "framework/ads/controllers/BaseAdController.hpp"
#include "framework/ads/controllers/listeners/IAdControllerListeners.hpp"

namespace Tindrel::Environment::Ads::Controllers {

class RewardedAdController final
        : public BaseAdController<Wrappers::IRewardedAdWrapper, Wrappers::Listeners::IRewardedAdWrapperListener> {
public:
    RewardedAdController(Data::AdIdsContainerData& ids, Wrappers::AdFactory& factory,
                         const Platform::Core::IClock& clock, Listeners::IRewardedAdListener& listener)
            : BaseAdController(ids, factory, clock), _listener(&listener) {
        // If no wrapper can be created, the failure is reported to the listener before this
        // constructor returns, which is why _listener is set in the initializer list.
        UpdateCurrentAdWrapper();
    }

    void Show() {
        if (IsLoaded() && CurrentAdWrapper() != nullptr && CurrentAdWrapper()->IsLoaded()) {
            CurrentAdWrapper()->Show();
        }
    }
    void Reload() override {
        BaseAdController::Reload();
        _listener->OnAdRewardedStatusChanged();
    }
    void OnAdLoaded() override {
        BaseAdController::OnAdLoaded();
        _listener->OnAdRewardedStatusChanged();
    }
    void OnAdFailedToLoad(bool noFill) override {
        // One failure can give several notices: when the base moves to the next unit at once, its
        // call to Reload sends one, and the line below sends another.
        BaseAdController::OnAdFailedToLoad(noFill);
        _listener->OnAdRewardedStatusChanged();
    }
    void OnAdExpired() override {
        // The loaded flag stays set; the expired flag alone makes IsLoaded false. No load starts
        // here: that is left to the component's periodic check.
        BaseAdController::OnAdExpired();
        _listener->OnAdRewardedStatusChanged();
    }
    Platform::Core::TimeSpan TimePauseBeforeTryLoad() const override {
        return Platform::Core::TimeSpan::FromSeconds(30);
    }
    void OnAdClick() override { _listener->OnAdRewardedClick(); }
    void OnAdRewarded() override { _listener->OnAdRewardedComplete(); }
    void OnAdMayReload() override { Reload(); }
    void OnAdClosed() override { _listener->OnAdRewardedClose(); }

protected:
    std::unique_ptr<Wrappers::IRewardedAdWrapper> CreateAdWrapper(const Data::AdIdData& id) override {
        return Factory().CreateRewarded(id, *this);
    }

private:
    Listeners::IRewardedAdListener* _listener;
};

}  // namespace Tindrel::Environment::Ads::Controllers
