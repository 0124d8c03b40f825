#pragma once
// Starting the whole game in a headless test: where the assets are, and the root's settings over
// a test's data folder with the text resources read through one cache.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/app/GameRoot.hpp"
#include "platform/engine/ResourceCache.hpp"

namespace GameTest {

// LANTROVE_ASSETS, or "assets" under the working folder.
inline std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("LANTROVE_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

// The root's settings over `dataDir`, the text resources read through a cache made into `assets`,
// which must outlive the root.
inline Lantrove::App::GameRootSettings CachedRootSettings(const std::filesystem::path& dataDir,
                                                          std::unique_ptr<Platform::Engine::ResourceCache>& assets) {
    Lantrove::App::GameRootSettings settings;
    settings.dataDir = dataDir;
    settings.assetsRoot = AssetsRoot();
    assets = std::make_unique<Platform::Engine::ResourceCache>(settings.assetsRoot);
    settings.resources = assets.get();
    return settings;
}

}  // namespace GameTest
