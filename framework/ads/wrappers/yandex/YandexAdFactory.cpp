/*
 * Builds this network's concrete wrappers and hands each one out through its format interface, so
 * callers never depend on the SDK-facing classes. A wrapper stores the address of the listener it
 * is given, so the listener has to outlive it.
 */
#include "framework/ads/wrappers/yandex/YandexAdFactory.hpp"

#include "framework/ads/wrappers/yandex/YandexBannerAdWrapper.hpp"
#include "framework/ads/wrappers/yandex/YandexInterstitialAdWrapper.hpp"
#include "framework/ads/wrappers/yandex/YandexRewardedAdWrapper.hpp"

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

// The clock goes to the banner alone, which times its showing; nothing is requested until its
// first Show.
std::unique_ptr<IBannerAdWrapper> YandexAdFactory::CreateBanner(const std::string& id,
                                                                Listeners::IAdWrapperListener& listener) {
    return std::make_unique<YandexBannerAdWrapper>(*_network, *_clock, id, listener);
}

// The constructor sends the first request, before the caller holds the wrapper.
std::unique_ptr<IInterstitialAdWrapper> YandexAdFactory::CreateInterstitial(
        const std::string& id, Listeners::IInterstitialAdWrapperListener& listener) {
    return std::make_unique<YandexInterstitialAdWrapper>(*_network, id, listener);
}

std::unique_ptr<IRewardedAdWrapper> YandexAdFactory::CreateRewarded(const std::string& id,
                                                                    Listeners::IRewardedAdWrapperListener& listener) {
    return std::make_unique<YandexRewardedAdWrapper>(*_network, id, listener);
}

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
