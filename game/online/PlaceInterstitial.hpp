#pragma once
// Where an interstitial may be shown. A screen switch or a dialog opening may carry one; its
// number indexes the per-placement tunables of the remote configuration.
#include <cstdint>

namespace Lantrove::Environment::Ads {

enum class PlaceInterstitial : std::int32_t {
    StartFromPacksList = 0,
    StartFromCompleteDialog = 1,
    StartFromCalendar = 2,
    StartAfterCompleteDailyLevel = 3,
    StartAfterCompletePackLevel = 4,
    StartInnerCompleteDailyLevelDialog = 5,
    StartInnerCompletePackLevelDialog = 6,
};

inline constexpr std::int32_t PlaceInterstitialCount = 7;

}  // namespace Lantrove::Environment::Ads
