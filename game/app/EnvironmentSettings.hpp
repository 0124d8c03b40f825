#pragma once
// The settings of the environment configuration: the mediation-configuration endpoint, the
// default ad units, the first-screen colour and the game server's and cross-promotion
// service's base addresses. Read from assets/config/Environment.json; the
// shipped file names only local placeholder addresses and units. A missing or malformed member
// keeps its built-in value (logged).
#include "platform/engine/Math.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Lantrove::Environment {

struct EnvironmentSettings {
    // "{0}" is replaced by `platform`.
    std::string mediationUrl = "http://127.0.0.1:8480/lantrove/{0}/v5";
    std::string platform = "android";
    std::string bannerId = "mopub:00000000000000000000000000000001";
    std::string interstitialId = "mopub:00000000000000000000000000000002";
    std::string rewardedId = "mopub:00000000000000000000000000000003";
    // The game server's base (ends in "/api/v1") and the cross-promotion service's (ends in
    // "/v1/ads/w"); by default the development server on this machine (lantrove-server).
    std::string serverUrl = "http://127.0.0.1:8490/api/v1";
    std::string crossPromoUrl = "http://127.0.0.1:8490/v1/ads/w";
    // The cover's colour on the first screen of a run (35, 31, 32 out of 255, opaque).
    ::Platform::Engine::Color firstScreenColor{35.0f / 255.0f, 31.0f / 255.0f, 32.0f / 255.0f, 1.0f};

    // An absent text (nullopt) counts as a missing file: the built-in values.
    static EnvironmentSettings FromText(const std::optional<std::string>& text);
    // The settings file, then LANTROVE_SERVER (a base address "http://host:port") for both
    // online services when it is set.
    static EnvironmentSettings Load(const std::filesystem::path& assetsRoot);

    // The mediation address with the platform filled in.
    std::string MediationAddress() const;
};

}  // namespace Lantrove::Environment
