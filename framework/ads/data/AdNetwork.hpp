#pragma once
// The ad networks an ad unit may come from, by the names the mediation configuration uses
// (compared without regard to letter case).
#include <cstdint>
#include <string_view>

namespace Tindrel::Environment::Ads::Data {

enum class AdNetwork : std::int32_t {
    Yandex = 0,
    Mopub = 1,
    Unknown = 2,
};

// "Yandex", "Mopub", "Unknown".
std::string_view AdNetworkName(AdNetwork network);
// The network whose name equals `name` ignoring ASCII letter case; Unknown for any other text
// (the name "Unknown" itself included: it is no network).
AdNetwork AdNetworkFromName(std::string_view name);

}  // namespace Tindrel::Environment::Ads::Data
