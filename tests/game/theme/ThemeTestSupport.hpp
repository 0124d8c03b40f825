/*
 * Finds the assets folder, reads the palettes out of the shipped configuration as raw JSON, and
 * compares colours with a tolerance. Tests use the raw JSON as the reference for what the palette
 * classes parse.
 */
#pragma once
// Helpers of the theme and text tests: the shipped game configuration and colour comparison.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Math.hpp"
#include "platform/json/Json.hpp"

namespace ThemeTest {

// LANTROVE_ASSETS wins when it is set and is used as it stands. Otherwise the path climbs three
// folders from tests/game/theme to the root of the tree and enters assets.
inline std::filesystem::path AssetsRoot() {
    if (const char* env = std::getenv("LANTROVE_ASSETS")) {
        return env;
    }
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets";
}

// The "palettes" member of the shipped game configuration.
inline Platform::Json::Node ShippedPalettes() {
    std::ifstream in(AssetsRoot() / "config" / "GameConfig.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Platform::Json::Parse(text.str(), "GameConfig.json")["palettes"];
}

// Each channel may differ by up to the tolerance: with the default, 0.5 matches 0.50005 but not
// 0.5002. On failure the message prints both colours in full.
inline ::testing::AssertionResult SameColor(Platform::Engine::Color a, Platform::Engine::Color b,
                                            float tolerance = 1e-4f) {
    auto near = [&](float x, float y) { return std::abs(x - y) <= tolerance; };
    if (near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                         << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace ThemeTest
