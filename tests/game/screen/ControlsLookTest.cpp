// The controls drawn by the software renderer in both themes: the colours on screen are the
// palette's, the count and the percentage are written, and each picture is saved as a PNG in
// the temporary folder for a person to look at.
#include "game/screen/ControlsSceneSupport.hpp"

#include "framework/animations/ShowHideAnimation.hpp"
#include "game/screen/badge/BadgeContainerGameComponent.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/controls/ShuffleGameButtonComponent.hpp"
#include "game/screen/controls/VideoHintComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace Lantrove::GameSystem::Screens::Game::Components;
using ControlsTest::ControlsScene;
using Lantrove::Theme::ColorPaletteType;
using Platform::Engine::GameObject;
using Platform::Engine::Pixel;
using Platform::Engine::Vector2;

bool Near(Pixel p, Platform::Engine::Color c, int tolerance = 8) {
    auto channel = [&](std::uint8_t v, float f) { return std::abs(int(v) - int(f * 255.0f + 0.5f)) <= tolerance; };
    return channel(p.r, c.r) && channel(p.g, c.g) && channel(p.b, c.b);
}

std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

class ControlsLookTest : public ::testing::TestWithParam<int> {};

TEST_P(ControlsLookTest, ControlsWearThePaletteOfTheTheme) {
    const int theme = GetParam();
    ControlsScene s({{"settings", R"({"sound":false,"music":false,"theme":)" + std::to_string(theme) + "}"},
                     {"hints", R"({"simple":3,"cv_simple":3})"},
                     {"extra", R"({"current":40,"max":100,"shown":1})"},
                     {"common", R"({"human":1})"}});
    ASSERT_TRUE(s.OpenLevel(Lantrove::GameSystem::Screens::Game::GameMode::Pack, 0, 2));
    Buttons::Hint::HintGameButtonComponent* hint = nullptr;
    Buttons::VideoHint::VideoHintComponent* video = nullptr;
    Extra::ExtraBadgeContainerComponent* meter = nullptr;
    s.Build([&](GameObject& screen) {
        GameObject& background = screen.AddChild("Background");
        background.Transform().SetAnchors({0, 0}, {1, 1});
        background.AddComponent<Platform::Engine::Image>();
        background.AddComponent<Lantrove::Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::TopBackground);
        // The badge stretched over a wide, low top bar keeps its pill shape.
        GameObject& top = screen.AddChild("Top");
        top.Transform().SetAnchoredPosition({0, 800});
        top.Transform().SetSizeDelta({900, 130});
        GameObject& badgeRoot = BuildTitleBadge(top).Object();
        badgeRoot.Transform().SetAnchors({0, 0}, {1, 1});
        badgeRoot.Transform().SetSizeDelta({0, 0});
        meter = &BuildExtraMeter(screen, screen);
        meter->Transform().SetAnchoredPosition({-380, -560});
        // The shuffle button stretched over a cell that is not square stays round.
        GameObject& cell = screen.AddChild("Cell");
        cell.Transform().SetAnchoredPosition({-380, -760});
        cell.Transform().SetSizeDelta({220, 130});
        GameObject& shuffle = BuildShuffleButton(cell).Object();
        shuffle.Transform().SetAnchors({0, 0}, {1, 1});
        shuffle.Transform().SetSizeDelta({0, 0});
        video = &BuildVideoHintButton(screen);
        video->Transform().SetAnchoredPosition({380, -560});
        hint = &BuildHintButton(screen);
        hint->Transform().SetAnchoredPosition({380, -760});
    });
    s.ConnectSignals();
    s.Reshow();
    video->Object().GetComponent<Tindrel::Animations::ShowHideAnimation>()->FastShow();
    s.Frame();

    Platform::Engine::ResourceCache cache(ThemeTest::AssetsRoot());
    Platform::Engine::OffscreenTarget target(540, 960);
    ASSERT_NE(target.Renderer(), nullptr);
    Platform::Engine::Renderer renderer(target.Renderer(), cache);
    renderer.Draw(s.app);
    s.Frame();  // the texts lay out with the renderer's fonts
    renderer.Draw(s.app);
    const auto path =
            std::filesystem::temp_directory_path() / ("lantrove_controls_theme" + std::to_string(theme) + ".png");
    EXPECT_TRUE(target.SavePng(path.string()));
    std::cout << "controls drawn to " << path << "\n";

    const auto& palette = s.config.Palette(static_cast<Lantrove::Theme::ThemeType>(theme));
    auto at = [&](const GameObject& object, Vector2 offset) {
        const auto centre = object.Transform().WorldBounds().Center();
        const Vector2 screen = s.app.MainCamera().WorldToScreen(centre);
        // Canvas units are half pixels here (1080 reference on 540 pixels).
        return target.At(static_cast<int>(screen.x + offset.x * 0.5f), static_cast<int>(screen.y - offset.y * 0.5f));
    };
    const Pixel background = target.At(270, 480);
    EXPECT_TRUE(Near(background, palette.GetColor(ColorPaletteType::TopBackground))) << Describe(background);
    // The hint button's disc, left of its icon; the count badge's disc.
    const Pixel disc = at(hint->Object(), {-60, -30});
    EXPECT_TRUE(Near(disc, palette.GetColor(ColorPaletteType::Accent))) << Describe(disc);
    const Pixel badge = at(*hint->Object().Find("Body/Badge"), {-24, 0});
    EXPECT_TRUE(Near(badge, palette.GetColor(ColorPaletteType::SecondAccent))) << Describe(badge);
    // The meter's ring: 40 % filled clockwise from the top, so the right side is violet and the
    // left side is not.
    const Pixel filled = at(meter->Object(), {60, 0});
    EXPECT_TRUE(Near(filled, palette.GetColor(ColorPaletteType::ExtraLetterFieldBackground))) << Describe(filled);
    const Pixel empty = at(meter->Object(), {-60, 0});
    EXPECT_FALSE(Near(empty, palette.GetColor(ColorPaletteType::ExtraLetterFieldBackground))) << Describe(empty);
    // The stretched shuffle button: a disc of the cell's height, the background beside it.
    const GameObject& cell = *s.screen->Find("Cell");
    EXPECT_TRUE(Near(at(cell, {-50, 0}), palette.GetColor(ColorPaletteType::Accent))) << Describe(at(cell, {-50, 0}));
    EXPECT_TRUE(Near(at(cell, {-100, 0}), palette.GetColor(ColorPaletteType::TopBackground)))
            << Describe(at(cell, {-100, 0}));
    // The stretched badge: its panel fills the bar's height in the middle, not its ends.
    const GameObject& top = *s.screen->Find("Top");
    EXPECT_TRUE(Near(at(top, {0, -55}), palette.GetColor(ColorPaletteType::SimpleBackground)))
            << Describe(at(top, {0, -55}));
    EXPECT_TRUE(Near(at(top, {-420, 0}), palette.GetColor(ColorPaletteType::TopBackground)))
            << Describe(at(top, {-420, 0}));
}

INSTANTIATE_TEST_SUITE_P(Themes, ControlsLookTest, ::testing::Values(0, 1));

}  // namespace
