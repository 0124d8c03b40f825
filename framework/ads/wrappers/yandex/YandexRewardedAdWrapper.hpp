#pragma once
// A rewarded unit of the second network, made and reloaded like its interstitial; the reward
// event pays, and a dismissal sends may-reload before closed.
#include "framework/ads/wrappers/IAdWrappers.hpp"
#include "framework/ads/wrappers/listeners/IAdWrapperListener.hpp"
#include "framework/ads/wrappers/yandex/BaseYandexAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

class YandexRewardedAdWrapper final : public BaseYandexAdWrapper<Listeners::IRewardedAdWrapperListener>,
                                      public IRewardedAdWrapper {
public:
    YandexRewardedAdWrapper(Platform::Services::LocalAdNetwork& network, std::string id,
                            Listeners::IRewardedAdWrapperListener& listener);

    bool IsLoaded() const override { return _rewarded && _rewarded->IsLoaded(); }
    void Show() override;
    void Reload() override;
    void Destroy() override { _rewarded.reset(); }

private:
    std::unique_ptr<Platform::Services::LocalYandexAd> _rewarded;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
