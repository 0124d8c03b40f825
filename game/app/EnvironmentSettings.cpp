/*
 * Builds the environment settings in layers: built-in values first, then each usable member of the
 * JSON file, then the server override from the process environment. Reading never fails as a
 * whole, since a bad member costs only itself and a bad file leaves the defaults.
 */
#include "game/app/EnvironmentSettings.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <cstdlib>

namespace Lantrove::Environment {

using ::Platform::Json::Node;

EnvironmentSettings EnvironmentSettings::FromText(const std::optional<std::string>& text) {
    EnvironmentSettings s;
    if (!text) {
        LOG_WARN("environment settings: the file is missing; using the built-in settings");
        return s;
    }
    Node root = ::Platform::Json::Parse(*text, "environment settings");
    if (!root.IsObject()) {
        LOG_ERROR("environment settings: not a JSON object; using the built-in settings");
        return s;
    }
    // The field already holds its built-in value, so a missing key, a wrong type or an empty text
    // simply leaves it alone, and the log can show what stays in use.
    auto read = [&](const char* key, std::string& field) {
        const Node& v = root[key];
        if (v.IsString() && !v.AsString().empty()) {
            field = v.AsString();
        } else {
            LOG_WARN("environment settings: {} is missing or not a text; using \"{}\"", key, field);
        }
    };
    read("mediationUrl", s.mediationUrl);
    read("platform", s.platform);
    read("bannerId", s.bannerId);
    read("interstitialId", s.interstitialId);
    read("rewardedId", s.rewardedId);
    read("serverUrl", s.serverUrl);
    read("crossPromoUrl", s.crossPromoUrl);
    const Node& c = root["firstScreenColor"];
    bool good = c.IsArray() && c.Count() == 4;
    float v[4] = {};
    // Stops at the first bad component. A non-number becomes -1 and fails the range test like any
    // other negative; 35 becomes 35 / 255, about 0.137. The colour is assigned only when all four
    // pass, so it is never half replaced.
    for (std::size_t i = 0; good && i < 4; ++i) {
        const double x = c[i].IsNumber() ? c[i].AsDouble(-1) : -1;
        good = x >= 0 && x <= 255;
        v[i] = static_cast<float>(x / 255.0);
    }
    if (good) {
        s.firstScreenColor = {v[0], v[1], v[2], v[3]};
    } else {
        LOG_WARN(
                "environment settings: firstScreenColor is missing or not four numbers in 0..255; using the built-in "
                "colour");
    }
    return s;
}

EnvironmentSettings EnvironmentSettings::Load(const std::filesystem::path& assetsRoot) {
    EnvironmentSettings s = FromText(::Platform::Core::ReadFile(assetsRoot / "config" / "Environment.json"));
    // LANTROVE_SERVER=http://host:port points both services at one server (lantrove-server).
    if (const char* server = std::getenv("LANTROVE_SERVER"); server != nullptr && *server != '\0') {
        std::string base = server;
        // Trailing slashes go first because the paths added below begin with one; a base ending in
        // "//" would otherwise give three in a row.
        while (!base.empty() && base.back() == '/') {
            base.pop_back();
        }
        s.serverUrl = base + "/api/v1";
        s.crossPromoUrl = base + "/v1/ads/w";
        LOG_INFO("environment settings: the online services at {} (LANTROVE_SERVER)", base);
    }
    return s;
}

std::string EnvironmentSettings::MediationAddress() const {
    std::string url = mediationUrl;
    // Only the first "{0}" is replaced, and an address without it is returned unchanged. With
    // platform "android", "/lantrove/{0}/v5" becomes "/lantrove/android/v5".
    const auto at = url.find("{0}");
    if (at != std::string::npos) {
        url.replace(at, 3, platform);
    }
    return url;
}

}  // namespace Lantrove::Environment
