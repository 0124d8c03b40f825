#pragma once
// Every tunable of the game with its remote key and built-in default. Values are read from the
// remote-configuration service at each call, so a value activated later is seen by the next
// read; without the service (offline, before the first fetch) every read gives the default.
//
// Kinds: int keys are the service's integer narrowed to 32 bits; flags are ints that mean true
// exactly when they equal 1; arrays are texts holding a JSON array, parsed at each read (a
// value that is not a JSON array reads as the default array).
//
// Numbers outside a sane range read as missing: the default (or the default array's element),
// with a log line once per value. A capacity of 0 would pay out without end, a negative time
// or target makes no sense; such values must never reach the records.
//
// It also serves the player record's economy tunables (IEconomyConfig), so the composition root
// hands the same object to the records.
#include "framework/remote_config/BaseRemoteConfig.hpp"
#include "game/data/PlayerServices.hpp"
#include "game/online/PlaceInterstitial.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Platform::Core {
class Random;
}
namespace Platform::DI {
class Injector;
}

namespace Lantrove::Environment {

class RemoteConfig final : public Tindrel::Environment::RemoteConfig::BaseRemoteConfig,
                           public Lantrove::Data::Player::IEconomyConfig {
public:
    using TimeSpan = Tindrel::Environment::RemoteConfig::TimeSpan;

    static constexpr const char* KeyGroup = "group";
    static constexpr const char* KeyTimeBetweenInterstitial = "ads_time_between_interstitial";
    static constexpr const char* KeyProbabilityShowInterstitial = "ads_probability_show_interstitial";
    static constexpr const char* KeyTimeBetweenRefreshBanner = "ads_time_between_refresh_banner";
    static constexpr const char* KeyResetInterstitialTimerOnStartSession =
            "ads_reset_interstitial_timer_on_start_session";
    static constexpr const char* KeyShowSplashBeforeInterstitial = "ads_show_splash_before_interstitial";
    static constexpr const char* KeyShowSplashBeforeRewarded = "ads_show_splash_before_rewarded";
    static constexpr const char* KeyMediationBannerName = "ads_med_banner_name";
    static constexpr const char* KeyMediationInterstitialName = "ads_med_interstitial_name";
    static constexpr const char* KeyMediationRewardedName = "ads_med_rewarded_name";
    static constexpr const char* KeyStartGiftFromPackId = "economic_start_gift_from_pack_id";
    static constexpr const char* KeyMaxValueExtra = "economic_max_value_extra";
    static constexpr const char* KeyCountLevels4Gift = "economic_count_levels_for_gift";
    static constexpr const char* KeySizeGift = "economic_size_gift";

    static constexpr const char* DefaultTimeBetweenInterstitial = "[120, 120, 120, 120, 120, 120, 120]";
    static constexpr const char* DefaultProbabilityShowInterstitial = "[0, 0, 0, 0, 0, 100, 100]";
    static constexpr const char* DefaultSizeGift = "[40, 60]";

    // The sane ranges (both ends included): pack ids 0..MaxPackId, the extra meter's capacity
    // and the levels to a gift 1..MaxMeterCapacity, times 0..MaxSeconds (the banner's at least
    // 1), probabilities 0..100 percent, gift sizes 1..MaxGiftSize.
    static constexpr std::int32_t MaxPackId = 100000;
    static constexpr std::int32_t MaxMeterCapacity = 10000;
    static constexpr std::int32_t MaxSeconds = 86400;
    static constexpr std::int32_t MaxGiftSize = 1000;

    // `service`, `signalBus` and `random` must outlive this object. `random` draws the gift
    // size; without one a private generator is made.
    RemoteConfig(::Platform::Services::IRemoteConfigService* service, ::Platform::DI::SignalBus* signalBus,
                 ::Platform::Core::Random* random);
    // From the container: the service (IRemoteConfigService), the context's bus and the
    // random source (::Platform::Core::Random, optional).
    explicit RemoteConfig(::Platform::DI::Injector& in);
    ~RemoteConfig() override;

    // The framework's tunables.
    std::string ABGroupName() const override;                    // "none"
    TimeSpan TimeBetweenRefreshBanner() const override;          // 30 s
    bool ResetInterstitialTimerOnStartSession() const override;  // true
    bool ShowSplashBeforeInterstitial() const override;          // true
    bool ShowSplashBeforeRewarded() const override;              // true
    std::string MediationBannerName() const override;            // "banner"
    std::string MediationInterstitialName() const override;      // "interstitial"
    std::string MediationRewardedName() const override;          // "rewarded"

    // The game's own tunables.
    std::string TimeBetweenInterstitial() const;        // the array text
    std::string ProbabilityShowInterstitial() const;    // the array text, percent
    std::int32_t StartGiftFromPackId() const override;  // 1
    std::int32_t MaxValueExtra() const override;        // 100
    std::int32_t CountLevels4Gift() const override;     // 8
    std::string SizeGift() const;                       // the array text

    // The array element of the placement (index = placement mod length, so a short array
    // repeats; an empty array or a negative placement reads 0).
    TimeSpan GetTimeBetweenInterstitial(Ads::PlaceInterstitial place) const;
    // Percent / 100, from 0 to 1.
    float GetProbabilityInterstitial(Ads::PlaceInterstitial place) const;
    // A uniformly random gift size from the first to the second bound, both included; bounds
    // that are not two numbers in order within 1..MaxGiftSize read as the default.
    std::int32_t GetSizeGift() const;

private:
    bool GetFlag(const char* key) const;
    // The integer under `key` when within lowest..highest, else `def` (logged).
    std::int32_t GetInRange(const char* key, std::int32_t def, std::int32_t lowest, std::int32_t highest) const;
    // `element` is the array index, or -1 for a plain value.
    void ReportOutOfRange(const char* key, const std::string& value, int element) const;

    std::unique_ptr<::Platform::Core::Random> _ownRandom;  // only when none was given
    ::Platform::Core::Random* _random;
    mutable std::set<std::string> _reported;  // out-of-range values already logged
};

}  // namespace Lantrove::Environment
