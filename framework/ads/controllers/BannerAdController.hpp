#pragma once
// The bottom banner: shown and hidden on request, and replaced by a fresh one after it has
// been on screen for the refresh time in total, but never within 5 s of being (re)shown.
#include "framework/ads/controllers/BaseAdController.hpp"
#include "framework/ads/controllers/listeners/IAdControllerListeners.hpp"

namespace Tindrel::Environment::Ads::Controllers {

class BannerAdController final
        : public BaseAdController<Wrappers::IBannerAdWrapper, Wrappers::Listeners::IAdWrapperListener> {
public:
    static constexpr Platform::Core::TimeSpan TimeCriticalShow = Platform::Core::TimeSpan::FromSeconds(5);

    BannerAdController(Data::AdIdsContainerData& ids, Wrappers::AdFactory& factory, const Platform::Core::IClock& clock,
                       Listeners::IBannerAdListener& listener, Platform::Core::TimeSpan timeBetweenRefresh);

    bool Showing() const { return _showing; }
    void Show();
    void Hide();
    void Reload() override;
    void RefreshBannerIfNeed();
    Platform::Core::TimeSpan TimePauseBeforeTryLoad() const override {
        return Platform::Core::TimeSpan::FromSeconds(10);
    }
    void OnAdClick() override { _listener->OnAdBannerClick(); }

protected:
    std::unique_ptr<Wrappers::IBannerAdWrapper> CreateAdWrapper(const Data::AdIdData& id) override {
        return Factory().CreateBanner(id, *this);
    }

private:
    Listeners::IBannerAdListener* _listener;
    Platform::Core::TimeSpan _timeBetweenRefresh;
    bool _showing = false;
};

}  // namespace Tindrel::Environment::Ads::Controllers
