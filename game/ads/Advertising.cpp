/*
 * Decides when an interstitial or banner may appear and reports ad events to analytics. An
 * interstitial goes through the permission check and then a random draw; once it opens, its show
 * handler records the place, two clocks and a zeroed click counter, against which later click and
 * close events are measured. The same handler saves the time from which the next permission check
 * counts its gap. A rewarded video's place is remembered at its start, and the work on its
 * completion is put off to the next frame.
 */
#include "game/ads/Advertising.hpp"

#include "framework/environment/Signals.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/online/RemoteConfig.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/engine/Time.hpp"

#include <array>

namespace Lantrove::Environment::Ads {

using Helpers::MetricaHelper;
using Helpers::MetricaParams;

std::string PlaceInterstitialName(std::int32_t place) {
    static constexpr std::array<const char*, PlaceInterstitialCount> Names{"StartFromPacksList",
                                                                           "StartFromCompleteDialog",
                                                                           "StartFromCalendar",
                                                                           "StartAfterCompleteDailyLevel",
                                                                           "StartAfterCompletePackLevel",
                                                                           "StartInnerCompleteDailyLevelDialog",
                                                                           "StartInnerCompletePackLevelDialog"};
    // The number is the index, so the names must stand in placement order. If
    // PlaceInterstitialCount grows without a new name here, the extra slot holds a null pointer,
    // which cannot be made into a std::string.
    return place >= 0 && place < PlaceInterstitialCount ? Names[static_cast<std::size_t>(place)] : "Unknown";
}

// The services are optional: the pointers are tested where they are used, and the methods carry
// their own fallbacks.
void Advertising::Construct(::Platform::DI::Injector& in) {
    BaseAdvertisingComponent::Construct(in);
    _storage = in.TryGet<Data::Player::Storage>();
    _remoteConfig = in.TryGet<RemoteConfig>();
    _platform = in.TryGet<Network::Platform::BasePlatform>();
    _random = in.TryGet<::Platform::Core::Random>();
}

// Without storage a banner is allowed, whereas CanShowInterstitial refuses in the same case.
bool Advertising::CanShowBanner() const { return _storage == nullptr || !_storage->Player().Ads().NoAds(); }

void Advertising::OnAdBannerShow() { MetricaHelper::Event("ads_show_banner"); }

void Advertising::OnAdBannerClick() { MetricaHelper::Event("ads_banner_click"); }

void Advertising::UpdateTimeInterstitialShown() {
    if (_storage != nullptr) {
        _storage->Player().Ads().UpdateTimeInterstitialShown().Save();
    }
}

bool Advertising::CanShowInterstitial(std::int32_t place) const {
    if (!BaseAdvertisingComponent::CanShowInterstitial(place) || _storage == nullptr) {
        return false;
    }
    auto& player = _storage->Player();
    if (player.Ads().NoAds() || !player.Common().IsNotCylon()) {
        return false;
    }
    const auto gap = _remoteConfig != nullptr
                             ? _remoteConfig->GetTimeBetweenInterstitial(static_cast<PlaceInterstitial>(place))
                             : ::Platform::Core::TimeSpan::FromSeconds(120);
    // With the last one at 12:00:00 and a gap of 120 seconds, the answer is no until 12:02:00,
    // when both sides are equal and the check passes.
    if (player.NowTicks() < player.Ads().TimeInterstitialShown() + gap.Ticks()) {
        return false;
    }
    // While Sessions() is 1, seven completed levels are needed; from 2 on the level count no
    // longer matters.
    return player.Stat().CalcCompletedLevels() > 6 || player.Stat().Sessions() > 1;
}

bool Advertising::IsMustShowInterstitialNow(std::int32_t place) const {
    // The permission check comes first, so a refused call uses up no random number.
    if (!CanShowInterstitial(place)) {
        return false;
    }
    const float chance = _remoteConfig != nullptr
                                 ? _remoteConfig->GetProbabilityInterstitial(static_cast<PlaceInterstitial>(place))
                                 : 0.0f;
    // A missing random source counts as a draw of 0.5: a chance of 0.3 then fails and 0.5 passes.
    // Without a remote configuration the chance is 0, which that fallback draw does not meet.
    const float draw = _random != nullptr ? _random->Value() : 0.5f;
    return draw <= chance;
}

::Platform::Services::AnalyticsParams Advertising::InterstitialParams(bool withTimes, bool withClicks) const {
    MetricaParams params;
    params.Set("ab_group", _remoteConfig != nullptr ? _remoteConfig->ABGroupName() : std::string("none"));
    params.Set("splash", _remoteConfig != nullptr ? _remoteConfig->ShowSplashBeforeInterstitial() : true);
    params.Set("place", PlaceInterstitialName(_placeInterstitial));
    if (withTimes) {
        // Tenths of a second by the wall clock: 2350 ms gives 23. Game time is cut to the same
        // unit, so 1.25 s gives 12, and the reported difference of 11 is the time the game clock
        // did not count.
        const std::int64_t wall =
                static_cast<std::int64_t>((Clock().Now() - _timeRunShowInterstitial).TotalMilliseconds()) / 100;
        const auto game = static_cast<std::int32_t>((GetTime().time - _gameTimeRunShowInterstitial) * 10);
        params.Set("time_from_show_dsec", wall);
        params.Set("game_time_from_show_dsec", game);
        params.Set("delta_time_and_game_time_from_show_dsec", wall - game);
    }
    if (withClicks) {
        params.Set("count_clicks_from_show", _countInterstitialClicksFromShow);
        params.Set("count_clicks_from_run", _countInterstitialClicksFromRun);
    }
    return params;
}

void Advertising::OnAdInterstitialShow(std::int32_t place) {
    // The fields are set before the event is sent, because InterstitialParams reads the place from
    // _placeInterstitial rather than from an argument.
    _countInterstitialClicksFromShow = 0;
    _timeRunShowInterstitial = Clock().Now();
    _gameTimeRunShowInterstitial = GetTime().time;
    _placeInterstitial = place;
    MetricaHelper::Event("ads_show_interstitial", InterstitialParams(false, false));
    UpdateTimeInterstitialShown();
}

void Advertising::OnAdInterstitialClick() {
    // Both counters rise before the event, so the click being reported is included. Only the
    // per-show counter returns to zero with the next ad.
    ++_countInterstitialClicksFromShow;
    ++_countInterstitialClicksFromRun;
    MetricaHelper::Event("ads_interstitial_click", InterstitialParams(true, true));
}

void Advertising::OnAdInterstitialClose() {
    BaseAdvertisingComponent::OnAdInterstitialClose();
    MetricaHelper::Event("ads_close_interstitial", InterstitialParams(true, false));
}

void Advertising::OnAdRewardedStart(const std::string& place) {
    // Kept for the click event, whose callback receives no place.
    _placeRewarded = place;
    MetricaHelper::Event("ads_start_rewarded_video", MetricaParams{{"place", place}});
}

void Advertising::OnAdRewardedClick() {
    MetricaHelper::Event("ads_rewarded_click", MetricaParams{{"place", _placeRewarded}});
}

void Advertising::OnAdRewardedComplete() {
    BaseAdvertisingComponent::OnAdRewardedComplete();
    RunNextFrame([this] {
        // Stays 0 without storage, which keeps the milestone events below from firing.
        std::int32_t watched = 0;
        if (_storage != nullptr) {
            auto& player = _storage->Player();
            player.Stat().AddWatchedVideo().Save();
            watched = player.Stat().WatchedVideo();
        }
        if (_platform != nullptr) {
            _platform->SetAchievement(_platform->KeyWatchTheVideo(), 1.0f);
        }
        MetricaHelper::Event("ads_complete_rewarded_video");
        if (watched == 1) {
            MetricaHelper::Event("ads_complete_rewarded_video_first");
        } else if (watched == 2) {
            MetricaHelper::Event("ads_complete_rewarded_video_second");
        }
        // Fires at 10, 20, 30 and so on. The test above zero is needed because 0 % 10 is 0 as
        // well.
        if (watched > 0 && watched % 10 == 0) {
            MetricaHelper::Event("ads_complete_rewarded_video_n10");
        }
    });
}

void Advertising::OnAdRewardedStatusChanged() {
    RunNextFrame([this] {
        // The bus is tested inside the deferred call, in the frame that fires the signal.
        if (Bus() != nullptr) {
            Bus()->Fire(Tindrel::Environment::StatusVideoUpdateSignal{});
        }
    });
}

}  // namespace Lantrove::Environment::Ads
