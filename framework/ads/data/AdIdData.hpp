#pragma once
// One ad unit: the network it belongs to and its identifier at that network. The raw form, as
// the mediation configuration and the environment settings write it, is "<network>:<id>": the
// network's name is everything before the first colon (at least one character), the
// identifier everything after it (it may be empty and may hold further colons).
#include "framework/ads/data/AdNetwork.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Tindrel::Environment::Ads::Data {

struct AdIdData {
    AdNetwork Network = AdNetwork::Unknown;
    std::string Id;

    // Nothing when the raw id has no colon or nothing before its first colon.
    static std::optional<AdIdData> Parse(std::string_view rawId);

    friend bool operator==(const AdIdData&, const AdIdData&) = default;
};

}  // namespace Tindrel::Environment::Ads::Data
