#pragma once
// A banner unit of the second network: every reload makes a new 320 x 50 banner view at the
// bottom centre and loads it with the "game" request. Counts how long the loaded banner has
// been on screen.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/yandex/BaseYandexAdWrapper.hpp"
#include "platform/core/Clock.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

class YandexBannerAdWrapper final : public BaseYandexAdWrapper<Listeners::IAdWrapperListener>, public IBannerAdWrapper {
public:
    YandexBannerAdWrapper(Platform::Services::LocalAdNetwork& network, const Platform::Core::IClock& clock,
                          std::string id, Listeners::IAdWrapperListener& listener);

    Platform::Core::TimeSpan TimeShowing() const override;
    Platform::Core::TimeSpan TimeLastShowing() const override;
    void Show() override;
    void Hide() override;
    void Reload() override;
    void Destroy() override { _banner.reset(); }

private:
    void OnLoaded();
    void OnFailedToLoad(const std::string& message);

    const Platform::Core::IClock* _clock;
    bool _showing = false;
    Platform::Core::DateTime _timeStartShowing;
    Platform::Core::TimeSpan _timeShowing;
    bool _requesting = false;
    bool _loaded = false;
    std::unique_ptr<Platform::Services::LocalYandexAd> _banner;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
