/*
 * Converts between network names and values through one table and splits raw unit texts into
 * network and identifier; an unfamiliar network name still parses, as Unknown.
 */
#include "framework/ads/data/AdIdData.hpp"

#include <array>
#include <cctype>

namespace Tindrel::Environment::Ads::Data {

namespace {

// A network added to the enumeration needs a row here, or it is named "Unknown" and its units
// parse as Unknown.
constexpr std::array<std::pair<AdNetwork, std::string_view>, 3> Names{{
        {AdNetwork::Yandex, "Yandex"},
        {AdNetwork::Mopub, "Mopub"},
        {AdNetwork::Unknown, "Unknown"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for the negative values a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view AdNetworkName(AdNetwork network) {
    for (const auto& [value, name] : Names) {
        if (value == network) {
            return name;
        }
    }
    return "Unknown";
}

AdNetwork AdNetworkFromName(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (value != AdNetwork::Unknown && EqualsIgnoringCase(name, text)) {
            return value;
        }
    }
    return AdNetwork::Unknown;
}

std::optional<AdIdData> AdIdData::Parse(std::string_view rawId) {
    // The pattern "^(.+?):(.*)$" matches no line break.
    const auto colon = rawId.find(':');
    if (colon == std::string_view::npos || colon == 0 || rawId.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    // "yandex:a:b" gives Yandex with the id "a:b"; "Foo:1" gives Unknown with the id "1". Nothing
    // is trimmed, so a space before the name also gives Unknown.
    return AdIdData{AdNetworkFromName(rawId.substr(0, colon)), std::string(rawId.substr(colon + 1))};
}

}  // namespace Tindrel::Environment::Ads::Data
