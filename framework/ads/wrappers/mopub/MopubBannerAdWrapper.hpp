#pragma once
// A banner unit of the mediating network: requested at the bottom centre, 320 x 50, on its
// first show; later reloads refresh it. Counts how long the loaded banner has been on screen.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/mopub/BaseMopubAdWrapper.hpp"
#include "platform/core/Clock.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

class MopubBannerAdWrapper final : public BaseMopubAdWrapper<Listeners::IAdWrapperListener>, public IBannerAdWrapper {
public:
    // `sdk`, `clock` and `listener` must outlive the wrapper.
    MopubBannerAdWrapper(Platform::Services::LocalMopubSdk& sdk, const Platform::Core::IClock& clock, std::string id,
                         Listeners::IAdWrapperListener& listener);

    Platform::Core::TimeSpan TimeShowing() const override;
    Platform::Core::TimeSpan TimeLastShowing() const override;
    void Show() override;
    void Hide() override;
    void Reload() override;
    void Destroy() override;

private:
    void OnSdkEvent(const Event& e) override;

    const Platform::Core::IClock* _clock;
    bool _showing = false;
    Platform::Core::DateTime _timeStartShowing;
    Platform::Core::TimeSpan _timeShowing;
    bool _requesting = false;
    bool _loaded = false;
    bool _requested = false;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
