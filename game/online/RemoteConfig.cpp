#include "game/online/RemoteConfig.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Injector.hpp"
#include "platform/json/Json.hpp"
#include "platform/services/RemoteConfigService.hpp"

#include <limits>

namespace Lantrove::Environment {

namespace {

using Tindrel::Environment::RemoteConfig::IntProperty;
using Tindrel::Environment::RemoteConfig::StringProperty;

// The array under `key`, or the default array when the value is not a JSON array.
::Platform::Json::Node ReadArray(const RemoteConfig& config, const char* key, const char* defaultText) {
    std::string text = config.GetValue(StringProperty(key, defaultText));
    ::Platform::Json::Node array = ::Platform::Json::Parse(text, key);
    if (array.IsArray()) {
        return array;
    }
    if (::Platform::Log::FirstTime(std::string("remote_config.array.") + key + "." + text)) {
        LOG_WARN("remote config: \"{}\" is not a JSON array ({}); using {}", key, text, defaultText);
    }
    return ::Platform::Json::Parse(defaultText, key);
}

// The element of a per-placement array: index = placement mod length.
::Platform::Json::Node PlacementElement(const ::Platform::Json::Node& array, Ads::PlaceInterstitial place) {
    auto count = static_cast<std::int64_t>(array.Count());
    auto index = static_cast<std::int64_t>(place);
    if (count == 0 || index < 0) {
        return {};
    }
    return array[static_cast<std::size_t>(index % count)];
}

}  // namespace

RemoteConfig::RemoteConfig(::Platform::Services::IRemoteConfigService* service, ::Platform::DI::SignalBus* signalBus,
                           ::Platform::Core::Random* random)
        : BaseRemoteConfig(service, signalBus),
          _ownRandom(random ? nullptr : std::make_unique<::Platform::Core::Random>()),
          _random(random ? random : _ownRandom.get()) {}

RemoteConfig::RemoteConfig(::Platform::DI::Injector& in)
        : RemoteConfig(in.Get<::Platform::Services::IRemoteConfigService>(), &in.Bus(),
                       in.TryGet<::Platform::Core::Random>()) {}

RemoteConfig::~RemoteConfig() = default;

bool RemoteConfig::GetFlag(const char* key) const { return GetValue(IntProperty(key, 1)) == 1; }

std::string RemoteConfig::ABGroupName() const { return GetValue(StringProperty(KeyGroup, "none")); }

RemoteConfig::TimeSpan RemoteConfig::TimeBetweenRefreshBanner() const {
    return GetValueTimeSpan(IntProperty(KeyTimeBetweenRefreshBanner, 30));
}

bool RemoteConfig::ResetInterstitialTimerOnStartSession() const {
    return GetFlag(KeyResetInterstitialTimerOnStartSession);
}

bool RemoteConfig::ShowSplashBeforeInterstitial() const { return GetFlag(KeyShowSplashBeforeInterstitial); }

bool RemoteConfig::ShowSplashBeforeRewarded() const { return GetFlag(KeyShowSplashBeforeRewarded); }

std::string RemoteConfig::MediationBannerName() const {
    return GetValue(StringProperty(KeyMediationBannerName, "banner"));
}

std::string RemoteConfig::MediationInterstitialName() const {
    return GetValue(StringProperty(KeyMediationInterstitialName, "interstitial"));
}

std::string RemoteConfig::MediationRewardedName() const {
    return GetValue(StringProperty(KeyMediationRewardedName, "rewarded"));
}

std::string RemoteConfig::TimeBetweenInterstitial() const {
    return GetValue(StringProperty(KeyTimeBetweenInterstitial, DefaultTimeBetweenInterstitial));
}

std::string RemoteConfig::ProbabilityShowInterstitial() const {
    return GetValue(StringProperty(KeyProbabilityShowInterstitial, DefaultProbabilityShowInterstitial));
}

std::int32_t RemoteConfig::StartGiftFromPackId() const { return GetValue(IntProperty(KeyStartGiftFromPackId, 1)); }

std::int32_t RemoteConfig::MaxValueExtra() const { return GetValue(IntProperty(KeyMaxValueExtra, 100)); }

std::int32_t RemoteConfig::CountLevels4Gift() const { return GetValue(IntProperty(KeyCountLevels4Gift, 8)); }

std::string RemoteConfig::SizeGift() const { return GetValue(StringProperty(KeySizeGift, DefaultSizeGift)); }

RemoteConfig::TimeSpan RemoteConfig::GetTimeBetweenInterstitial(Ads::PlaceInterstitial place) const {
    auto array = ReadArray(*this, KeyTimeBetweenInterstitial, DefaultTimeBetweenInterstitial);
    return GetCachedTimeSpan(PlacementElement(array, place).AsInt(0));
}

float RemoteConfig::GetProbabilityInterstitial(Ads::PlaceInterstitial place) const {
    auto array = ReadArray(*this, KeyProbabilityShowInterstitial, DefaultProbabilityShowInterstitial);
    return PlacementElement(array, place).AsFloat(0.0f) / 100.0f;
}

std::int32_t RemoteConfig::GetSizeGift() const {
    auto array = ReadArray(*this, KeySizeGift, DefaultSizeGift);
    std::int32_t lower = array[0].AsInt(0);
    std::int32_t upper = array[1].AsInt(0);
    if (array.Count() < 2 || !array[0].IsNumber() || !array[1].IsNumber() || lower > upper) {
        if (::Platform::Log::FirstTime("remote_config.size_gift." + array.ToString())) {
            LOG_WARN("remote config: \"{}\" needs two numbers, lower first ({}); using {}", KeySizeGift,
                     array.ToString(), DefaultSizeGift);
        }
        auto fallback = ::Platform::Json::Parse(DefaultSizeGift);
        lower = fallback[0].AsInt();
        upper = fallback[1].AsInt();
    }
    // The upper bound is included; keep the raised bound inside the 32-bit range.
    if (upper == std::numeric_limits<std::int32_t>::max()) {
        --upper;
    }
    return _random->Range(lower, upper + 1);
}

}  // namespace Lantrove::Environment
