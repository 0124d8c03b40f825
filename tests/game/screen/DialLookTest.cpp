#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/screen/DialSceneSupport.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"

namespace DialTest {
namespace {

using Lantrove::Theme::ColorPaletteType;
using Platform::Engine::Color;
using Platform::Engine::Pixel;

// The colour the palette gives `type` in the scene's theme, drawn over `under` (alpha blended).
Pixel Expected(DialScene& s, ColorPaletteType type, Pixel under = {0, 0, 0, 255}) {
    const Color c = s.storage->Player().Settings().Palette().GetColor(type);
    auto mix = [&](float v, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(255 * v * c.a + u * (1 - c.a)));
    };
    return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), 255};
}

::testing::AssertionResult Near(Pixel a, Pixel b, int tolerance = 8) {
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << +a.r << "," << +a.g << "," << +a.b << ") vs (" << +b.r << "," << +b.g
                                         << "," << +b.b << ")";
}

class DialLookTest : public ::testing::TestWithParam<int> {};

// A drag in progress from A over B with the finger out towards the rim: chosen tiles wear the
// accent, the others the tile colour, the line runs between the chosen tiles in the accent.
TEST_P(DialLookTest, ChosenTilesAndTheLineWearTheAccentOfTheTheme) {
    const int theme = GetParam();
    DialScene s("en", theme);
    s.Build(3);
    {
        Platform::Engine::Scene::BuildScope scope(s.app.ActiveScene());
        auto& back = s.screen->AddChild("Background");
        back.Transform().Stretch();
        back.AddComponent<Platform::Engine::Image>();
        back.AddComponent<Lantrove::Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::SimpleBackground);
        back.SetAsFirstSibling();
    }
    s.Frames(2);
    auto *a = s.Tile(u'A'), *b = s.Tile(u'B'), *c = s.Tile(u'C');
    s.Press(s.ScreenOf(*a));
    s.DragTo(s.ScreenOf(*a), s.ScreenOf(*b));
    s.DragTo(s.ScreenOf(*b), s.DiscCentre());
    s.Frames(20);  // the chosen look has settled

    Platform::Engine::OffscreenTarget target(540, 960);
    Platform::Engine::ResourceCache cache(ThemeTest::AssetsRoot());
    Platform::Engine::Renderer renderer(target.Renderer(), cache);
    renderer.Draw(s.app);
    if (const char* dir = std::getenv("LANTROVE_TEST_SHOTS")) {
        target.SavePng(std::string(dir) + "/dial_theme" + std::to_string(theme) + ".png");
    }
    // Below a tile's letter, inside its disc.
    auto below = [&](const Panel::LetterWordDialPanelComponent& tile) {
        const Vector2 p = s.ScreenOf(tile) + Vector2{0, tile.Transform().WorldBounds().height * 0.36f *
                                                                s.app.MainCamera().PixelsPerUnit()};
        return target.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Pixel background = Expected(s, ColorPaletteType::SimpleBackground);
    const Pixel disc = Expected(s, ColorPaletteType::DialBackground, background);
    EXPECT_TRUE(Near(below(*a), Expected(s, ColorPaletteType::Accent)));
    EXPECT_TRUE(Near(below(*b), Expected(s, ColorPaletteType::Accent)));
    EXPECT_TRUE(Near(below(*c), Expected(s, ColorPaletteType::DialLetterBackground, disc)));
    // Midway along the curve between the two chosen tiles lies the line.
    const auto& path = s.Panel().Connector()->Path();
    ASSERT_GT(path.size(), 15u);
    const Vector2 mid = s.ScreenOf(path[15]);
    EXPECT_TRUE(
            Near(target.At(static_cast<int>(mid.x), static_cast<int>(mid.y)), Expected(s, ColorPaletteType::Accent)));
    // Away from tiles and line the disc shows over the background.
    const Vector2 rim = s.DiscCentre() + (s.ScreenOf(*c) - s.DiscCentre()) * 0.45f;
    EXPECT_TRUE(Near(target.At(static_cast<int>(rim.x), static_cast<int>(rim.y)), disc));
}

INSTANTIATE_TEST_SUITE_P(Themes, DialLookTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace DialTest
