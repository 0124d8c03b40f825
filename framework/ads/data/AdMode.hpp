#pragma once
// How a format's unit list moves after a successful load: First goes back to the top (a
// fallback chain), Roller moves one unit on (a round robin).
#include <cstdint>

namespace Tindrel::Environment::Ads::Data {

enum class AdMode : std::int32_t {
    First = 0,
    Roller = 1,
};

}  // namespace Tindrel::Environment::Ads::Data
