/*
 * Reads the game's tunables from the remote configuration and replaces unusable values by built-in
 * defaults. Plain integers pass through GetInRange, which checks the bounds and falls back to the
 * default. Array tunables are parsed from text by ReadArray; PlacementElement then picks the entry
 * for an ad placement. The fallback has two levels: a text that is not an array is replaced whole,
 * while a bad entry is replaced by the default array's entry for the same placement.
 * ReportOutOfRange keeps repeated reads from repeating the log line.
 */
#include "game/online/RemoteConfig.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Injector.hpp"
#include "platform/json/Json.hpp"
#include "platform/services/RemoteConfigService.hpp"

namespace Lantrove::Environment {

namespace {

using Tindrel::Environment::RemoteConfig::IntProperty;
using Tindrel::Environment::RemoteConfig::StringProperty;

// The array under `key`, or the default array when the value is not a JSON array.
::Platform::Json::Node ReadArray(const RemoteConfig& config, const char* key, const char* defaultText) {
    std::string text = config.GetValue(StringProperty(key, defaultText));
    ::Platform::Json::Node array = ::Platform::Json::Parse(text, key);
    // An empty array passes here and is not replaced by the default; PlacementElement then yields
    // a missing node for it.
    if (array.IsArray()) {
        return array;
    }
    // The text is part of the key, so a different bad value under the same name is logged again.
    if (::Platform::Log::FirstTime(std::string("remote_config.array.") + key + "." + text)) {
        LOG_WARN("remote config: \"{}\" is not a JSON array ({}); using {}", key, text, defaultText);
    }
    return ::Platform::Json::Parse(defaultText, key);
}

// The element of a per-placement array: index = placement mod length.
::Platform::Json::Node PlacementElement(const ::Platform::Json::Node& array, Ads::PlaceInterstitial place) {
    auto count = static_cast<std::int64_t>(array.Count());
    auto index = static_cast<std::int64_t>(place);
    // A zero count must leave before the modulo below, which would divide by zero.
    if (count == 0 || index < 0) {
        return {};
    }
    // A short array repeats: with three entries, placement 5 reads index 5 % 3 = 2.
    return array[static_cast<std::size_t>(index % count)];
}

}  // namespace

// _random may point into _ownRandom, so _ownRandom must stay declared first in the class: members
// are initialized in declaration order.
RemoteConfig::RemoteConfig(::Platform::Services::IRemoteConfigService* service, ::Platform::DI::SignalBus* signalBus,
                           ::Platform::Core::Random* random)
        : BaseRemoteConfig(service, signalBus),
          _ownRandom(random ? nullptr : std::make_unique<::Platform::Core::Random>()),
          _random(random ? random : _ownRandom.get()) {}

RemoteConfig::RemoteConfig(::Platform::DI::Injector& in)
        : RemoteConfig(in.Get<::Platform::Services::IRemoteConfigService>(), &in.Bus(),
                       in.TryGet<::Platform::Core::Random>()) {}

// Defined here because the header only forward-declares Random, and the unique_ptr needs the
// complete type to delete it.
RemoteConfig::~RemoteConfig() = default;

// A missing key reads as 1 and so as true; any value other than 1, such as 2, is false.
bool RemoteConfig::GetFlag(const char* key) const { return GetValue(IntProperty(key, 1)) == 1; }

std::string RemoteConfig::ABGroupName() const { return GetValue(StringProperty(KeyGroup, "none")); }

RemoteConfig::TimeSpan RemoteConfig::TimeBetweenRefreshBanner() const {
    return GetCachedTimeSpan(GetInRange(KeyTimeBetweenRefreshBanner, 30, 1, MaxSeconds));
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

// Returns the text as configured, without parsing or range checks; GetTimeBetweenInterstitial does
// both.
std::string RemoteConfig::TimeBetweenInterstitial() const {
    return GetValue(StringProperty(KeyTimeBetweenInterstitial, DefaultTimeBetweenInterstitial));
}

std::string RemoteConfig::ProbabilityShowInterstitial() const {
    return GetValue(StringProperty(KeyProbabilityShowInterstitial, DefaultProbabilityShowInterstitial));
}

std::int32_t RemoteConfig::StartGiftFromPackId() const { return GetInRange(KeyStartGiftFromPackId, 1, 0, MaxPackId); }

std::int32_t RemoteConfig::MaxValueExtra() const { return GetInRange(KeyMaxValueExtra, 100, 1, MaxMeterCapacity); }

std::int32_t RemoteConfig::CountLevels4Gift() const { return GetInRange(KeyCountLevels4Gift, 8, 1, MaxMeterCapacity); }

std::string RemoteConfig::SizeGift() const { return GetValue(StringProperty(KeySizeGift, DefaultSizeGift)); }

RemoteConfig::TimeSpan RemoteConfig::GetTimeBetweenInterstitial(Ads::PlaceInterstitial place) const {
    auto array = ReadArray(*this, KeyTimeBetweenInterstitial, DefaultTimeBetweenInterstitial);
    // A missing entry becomes 0, which is in range, so it stands as zero seconds and does not
    // bring in the default.
    double seconds = PlacementElement(array, place).AsDouble(0.0);
    if (seconds < 0 || seconds > MaxSeconds) {
        ReportOutOfRange(KeyTimeBetweenInterstitial, array.ToString(), static_cast<int>(place));
        // Only this placement's entry is replaced. With [120, -5], placement 1 reads -5 and takes
        // the default's 120, while placement 0 keeps its own value.
        seconds = PlacementElement(::Platform::Json::Parse(DefaultTimeBetweenInterstitial), place).AsDouble(0.0);
    }
    // The range check above must precede this cast, as converting a double too large for 32 bits
    // is undefined. Fractions are cut: 90.9 becomes 90.
    return GetCachedTimeSpan(static_cast<std::int32_t>(seconds));
}

float RemoteConfig::GetProbabilityInterstitial(Ads::PlaceInterstitial place) const {
    auto array = ReadArray(*this, KeyProbabilityShowInterstitial, DefaultProbabilityShowInterstitial);
    float percent = PlacementElement(array, place).AsFloat(0.0f);
    // Written so that NaN is out of range too.
    if (!(percent >= 0.0f && percent <= 100.0f)) {
        ReportOutOfRange(KeyProbabilityShowInterstitial, array.ToString(), static_cast<int>(place));
        // The default differs by placement: 0 percent for placements 0 to 4, 100 percent for 5 and
        // 6.
        percent = PlacementElement(::Platform::Json::Parse(DefaultProbabilityShowInterstitial), place).AsFloat(0.0f);
    }
    return percent / 100.0f;
}

// Both bounds are allowed values. `def` itself is not checked, so callers must pass one within the
// range.
std::int32_t RemoteConfig::GetInRange(const char* key, std::int32_t def, std::int32_t lowest,
                                      std::int32_t highest) const {
    const std::int32_t value = GetValue(IntProperty(key, def));
    if (value >= lowest && value <= highest) {
        return value;
    }
    ReportOutOfRange(key, std::to_string(value), -1);
    return def;
}

void RemoteConfig::ReportOutOfRange(const char* key, const std::string& value, int element) const {
    // Values are read at each use: one line per value and object, not one per read.
    const std::string what = std::string(key) + "=" + value + "#" + std::to_string(element);
    // The set is mutable so that the const getters can record what they logged. The element number
    // is part of the entry, so two bad entries of one array are each reported once.
    if (!_reported.insert(what).second) {
        return;
    }
    if (element < 0) {
        LOG_WARN("remote config: \"{}\" = {} is outside its sane range; the default is used", key, value);
    } else {
        LOG_WARN("remote config: element {} of \"{}\" ({}) is outside its sane range; the default's is used", element,
                 key, value);
    }
}

std::int32_t RemoteConfig::GetSizeGift() const {
    auto array = ReadArray(*this, KeySizeGift, DefaultSizeGift);
    // Read before the checks: a bound that is absent reads as 0, and a lower bound of 0 already
    // fails the test for at least 1.
    std::int32_t lower = array[0].AsInt(0);
    std::int32_t upper = array[1].AsInt(0);
    const bool sane = lower >= 1 && upper <= MaxGiftSize;
    // Together the tests put both bounds within 1..MaxGiftSize. [60, 40] is rejected for its order
    // and [0, 60] for its lower bound; a third number is ignored.
    if (array.Count() < 2 || !array[0].IsNumber() || !array[1].IsNumber() || lower > upper || !sane) {
        if (::Platform::Log::FirstTime("remote_config.size_gift." + array.ToString())) {
            LOG_WARN("remote config: \"{}\" needs two numbers from 1 to {}, lower first ({}); using {}", KeySizeGift,
                     MaxGiftSize, array.ToString(), DefaultSizeGift);
        }
        // Both bounds are replaced together, so a configured bound is never paired with a default
        // one.
        auto fallback = ::Platform::Json::Parse(DefaultSizeGift);
        lower = fallback[0].AsInt();
        upper = fallback[1].AsInt();
    }
    // Range leaves out its upper end, hence the + 1: [40, 60] draws from 40 up to and including
    // 60. The limit on `upper` also keeps the addition from overflowing.
    return _random->Range(lower, upper + 1);
}

}  // namespace Lantrove::Environment
