// The design's pieces in a real scene: each wears its palette colours (fill, shadow, top edge,
// gradient ends and glow) in both themes and takes the other theme's when it switches; a button
// eases to the press scale under a held pointer, back over the pointer's hover scale when
// released, and to rest when the pointer leaves; a disabled button does not shrink; the
// keyboard's focus ring is a ring of the focus colour.
#include <gtest/gtest.h>

#include "framework/ui/GradientBackground.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/theme/ThemeSceneSupport.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Theme {
namespace {

using Platform::Engine::GameObject;
using ThemeTest::ThemeScene;
using Tindrel::UI::GradientBackground;
using Tindrel::UI::RoundedShape;
using Type = ColorPaletteType;

// Borrowed pointers to objects of the scene, valid only while the ThemeScene that built them
// lives.
struct Pieces {
    GameObject* background = nullptr;
    GameObject* play = nullptr;
    GameObject* icon = nullptr;
    GameObject* panel = nullptr;
};

// Build calls the lambda before it returns, so capturing the local k by reference works and its
// pointers are filled when the frame is stepped.
Pieces BuildKit(ThemeScene& scene) {
    Pieces k;
    scene.Build([&](GameObject& canvas) {
        k.background = &canvas.AddChild("Background");
        k.background->Transform().Stretch();
        Kit::ScreenBackground(*k.background);
        k.panel = &canvas.AddChild("Panel");
        k.panel->Transform().SetSizeDelta({400, 300});
        Kit::Panel(*k.panel);
        // The two button functions create their own child of the canvas and return it, while the
        // background and the panel dress an object made beforehand.
        k.play = &Kit::PrimaryButton(canvas, "Play", {0, -300}, {300, 120}, "Play", false);
        k.icon = &Kit::IconButton(canvas, "Back", 100, "art/ui/back.svg");
        k.icon->Transform().SetAnchoredPosition({-200, 380});
    });
    // One frame runs before the pieces are handed out, so tests look at a scene that has already
    // been stepped.
    scene.Frame();
    return k;
}

TEST(UiKit, PiecesWearThePaletteOfTheThemeAndFollowASwitch) {
    // Each theme gets a new scene, so both starting themes and both directions of the switch are
    // covered.
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        ThemeScene scene(static_cast<int>(theme));
        Pieces k = BuildKit(scene);
        // The first pass checks the theme the scene was built with, the second the other one: a
        // scene that starts dark is checked as dark, then as light.
        for (ThemeType shown : {theme, OtherTheme(theme)}) {
            if (shown != theme) {
                // Changes the stored setting and touches no piece directly, so the new colours can
                // arrive only through the pieces' own link to the theme.
                scene.Player().Settings().SetTheme(static_cast<int>(shown));
                scene.Frame();
            }
            const ColorPaletteGame& p = scene.Palette(shown);
            const char* name = ThemeName(shown);
            auto* gradient = k.background->GetComponent<GradientBackground>();
            EXPECT_EQ(gradient->GetSlotColor(GradientBackground::Slot::Top), p.GetColor(Type::ScreenTopBackground))
                    << name;
            EXPECT_EQ(gradient->GetSlotColor(GradientBackground::Slot::Bottom),
                      p.GetColor(Type::ScreenBottomBackground))
                    << name;
            EXPECT_EQ(gradient->GetSlotColor(GradientBackground::Slot::Glow), p.GetColor(Type::ScreenGlow)) << name;
            auto* panel = k.panel->GetComponent<RoundedShape>();
            EXPECT_EQ(panel->GetColor(), p.GetColor(Type::PanelBackground)) << name;
            // The shadow and the edge belong to the shape's style and not to its main colour, so a
            // switch has to update them as well as the fill.
            EXPECT_EQ(panel->Style().shadowColor, p.GetColor(Type::Shadow)) << name;
            EXPECT_EQ(panel->Style().edgeColor, p.GetColor(Type::PanelEdge)) << name;
            EXPECT_EQ(k.play->GetComponent<RoundedShape>()->GetColor(), p.GetColor(Type::Accent)) << name;
            // The label and the icon are child objects found by name. Their colours differ in role
            // from the button's fill and are checked separately.
            EXPECT_EQ(k.play->Find("Label")->GetComponent<Platform::Engine::Text>()->GetColor(),
                      p.GetColor(Type::AccentElement))
                    << name;
            EXPECT_EQ(k.icon->GetComponent<RoundedShape>()->GetColor(), p.GetColor(Type::IconButtonBackground)) << name;
            EXPECT_EQ(k.icon->Find("Icon")->GetComponent<Platform::Engine::Image>()->GetColor(),
                      p.GetColor(Type::IconButtonElement))
                    << name;
        }
    }
}

TEST(UiKit, AButtonShrinksUnderAHeldPointerAndRestsWhenItLeaves) {
    ThemeScene scene;
    Pieces k = BuildKit(scene);
    auto& rect = k.play->Transform();
    // Taken once, while the button is at rest, and converted to screen coordinates because the
    // pointer events are given in those.
    const auto centre = scene.app.MainCamera().WorldToScreen(rect.WorldBounds().Center());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame();
    };
    scene.app.QueuePointerDown(centre);
    // Fifteen frames are a quarter of a second, and by then the easing must be within 0.001 of its
    // target. A slower motion would need more frames here and below.
    frames(15);
    EXPECT_NEAR(rect.LocalScale().x, Tindrel::UI::Motion::PressScale, 1e-3f);
    // Released at the same point, so the pointer is still over the button and the scale settles at
    // the hover value instead of 1.
    scene.app.QueuePointerUp(centre);
    frames(15);
    EXPECT_NEAR(rect.LocalScale().x, Tindrel::UI::Motion::HoverScale, 1e-3f);
    // Moves the pointer near a corner of the screen, off the button, which ends the hover.
    scene.app.QueuePointerMove({5, 5});
    frames(15);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-3f);

    // The click component sits on the button's Image child, while the scale is read from the
    // button itself.
    k.play->Find("Image")->GetComponent<GameSystem::ClickComponent>()->SetEnable(false);
    scene.app.QueuePointerDown(centre);
    frames(15);
    // The pointer is both over the button and down, yet neither the press scale nor the hover
    // scale may show.
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-3f);
    // Lets go of the pointer so that the scene does not end with a press still held.
    scene.app.QueuePointerUp(centre);
    frames(2);
}

TEST(UiKit, TheFocusRingIsARingOfTheFocusColour) {
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        ThemeScene scene(static_cast<int>(theme));
        RoundedShape* ring = nullptr;
        // The lambda keeps the address of the returned shape, which belongs to the scene and can
        // be read after Build returns.
        scene.Build([&](GameObject& canvas) { ring = &Kit::FocusRing(canvas.AddChild("FocusRing"), 8); });
        scene.Frame();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetColor(), scene.Palette(theme).GetColor(Type::FocusRing)) << ThemeName(theme);
        // The 8 passed to FocusRing must arrive as the outline, which is what makes the shape a
        // ring.
        EXPECT_EQ(ring->Style().outline, 8);
        // The ring must not take pointer events meant for the element it surrounds.
        EXPECT_FALSE(ring->RaycastTarget());
    }
}

}  // namespace
}  // namespace Lantrove::Theme
