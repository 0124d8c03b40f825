#pragma once
// Starting the whole game in a headless test: where the assets are, the environment settings of a
// machine where no online service answers, and the root's settings over a test's data folder with
// the text resources read through one cache.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/app/GameRoot.hpp"
#include "platform/core/Files.hpp"
#include "platform/engine/ResourceCache.hpp"

namespace GameTest {

// LANTROVE_ASSETS, or "assets" under the working folder.
inline std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("LANTROVE_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

// The shipped environment settings with the game server, the cross-promotion service and the ad
// mediation at loopback port 0, where nothing can listen: every request fails at once, as on a
// machine without them, whatever runs on this one (a development server on its usual port) and
// whatever LANTROVE_SERVER says. A test that wants a service points its address at its own.
inline Lantrove::Environment::EnvironmentSettings OfflineEnvironment() {
    auto settings = Lantrove::Environment::EnvironmentSettings::FromText(
            Platform::Core::ReadFile(AssetsRoot() / "config" / "Environment.json"));
    settings.serverUrl = "http://127.0.0.1:0/api/v1";
    settings.crossPromoUrl = "http://127.0.0.1:0/v1/ads/w";
    settings.mediationUrl = "http://127.0.0.1:0/lantrove/{0}/v5";
    return settings;
}

// The root's settings over `dataDir` in that environment, the text resources read through a cache
// made into `assets`, which must outlive the root.
inline Lantrove::App::GameRootSettings CachedRootSettings(const std::filesystem::path& dataDir,
                                                          std::unique_ptr<Platform::Engine::ResourceCache>& assets) {
    Lantrove::App::GameRootSettings settings;
    settings.dataDir = dataDir;
    settings.assetsRoot = AssetsRoot();
    settings.environment = OfflineEnvironment();
    assets = std::make_unique<Platform::Engine::ResourceCache>(settings.assetsRoot);
    settings.resources = assets.get();
    return settings;
}

}  // namespace GameTest
