// The palette setters and the theme switch in a real scene: colours from the stored theme's
// palette, the opacity factors, the animations stepped through the real tween manager, and the
// re-colouring when the theme changes.
#include <gtest/gtest.h>

#include "game/theme/ChangePaletteButtonComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LineSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/ThemeSceneSupport.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Theme {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Line;
using Platform::Engine::Text;
using ThemeTest::SameColor;
using ThemeTest::ThemeScene;
using Type = ColorPaletteType;

// One image, text and line, each with the setter that colours it. The pointers own nothing and
// lead into the scene passed to BuildSetters, so that scene must outlive their use. The image's
// object is kept as well, because tests switch it off or destroy it.
struct Setters {
    Image* image = nullptr;
    Text* text = nullptr;
    Line* line = nullptr;
    ImageSetColorFromPaletteComponent* imageSetter = nullptr;
    TextSetColorFromPaletteComponent* textSetter = nullptr;
    LineSetColorFromPaletteComponent* lineSetter = nullptr;
    GameObject* imageObject = nullptr;
};

// The lambda fills s by reference and has run by the time Build returns, so the copy handed back
// is complete. Each setter is added after the component it colours, on the same object.
Setters BuildSetters(ThemeScene& scene) {
    Setters s;
    scene.Build([&](GameObject& canvas) {
        s.imageObject = &canvas.AddChild("Background");
        s.image = &s.imageObject->AddComponent<Image>();
        s.imageSetter = &s.imageObject->AddComponent<ImageSetColorFromPaletteComponent>(Type::SimpleBackground);
        GameObject& label = canvas.AddChild("Label");
        s.text = &label.AddComponent<Text>("Hi");
        s.textSetter = &label.AddComponent<TextSetColorFromPaletteComponent>(Type::PrimaryElement);
        GameObject& path = canvas.AddChild("Path");
        s.line = &path.AddComponent<Line>();
        s.lineSetter = &path.AddComponent<LineSetColorFromPaletteComponent>(Type::Accent);
    });
    return s;
}

TEST(PaletteSetters, ApplyThePaletteOfTheStoredTheme) {
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        // A new scene for each theme makes the colours come from the stored number at start-up,
        // not from a later switch.
        ThemeScene scene(static_cast<int>(theme));
        Setters s = BuildSetters(scene);
        const ColorPaletteGame& palette = scene.Palette(theme);
        EXPECT_EQ(s.image->GetColor(), palette.GetColor(Type::SimpleBackground)) << ThemeName(theme);
        EXPECT_EQ(s.text->GetColor(), palette.GetColor(Type::PrimaryElement)) << ThemeName(theme);
        // A line has a colour at each end, and its setter gives both the same one.
        EXPECT_EQ(s.line->StartColor(), palette.GetColor(Type::Accent)) << ThemeName(theme);
        EXPECT_EQ(s.line->EndColor(), palette.GetColor(Type::Accent)) << ThemeName(theme);
        EXPECT_EQ(s.imageSetter->AppliedColor(), s.image->GetColor());
    }
}

// Empty and White have fixed colours that do not depend on the palette. A type without a palette
// entry, such as 40, shows as opaque red.
TEST(PaletteSetters, FixedAndMissingTypes) {
    ThemeScene scene;
    Setters s = BuildSetters(scene);
    struct Case {
        Type type;
        Color expected;
    };
    for (const Case& c : {Case{Type::Empty, Color{0, 0, 0, 0}}, Case{Type::White, Color{1, 1, 1, 1}},
                          Case{static_cast<Type>(40), Color{1, 0, 0, 1}}}) {
        s.imageSetter->SetColorType(c.type);
        EXPECT_EQ(s.image->GetColor(), c.expected) << static_cast<int>(c.type);
        // Without an animation the requested type and the applied type change together. They
        // differ only while a colour tween runs.
        EXPECT_EQ(s.imageSetter->ColorType(), c.type);
        EXPECT_EQ(s.imageSetter->PreparedColorType(), c.type);
    }
}

// The opacity shown is the palette colour's own alpha times the setter's alpha, times the
// palette's Disable factor while the element is disabled.
TEST(PaletteSetters, OpacityTimesAlphaTimesDisable) {
    ThemeScene scene;
    Setters s = BuildSetters(scene);
    const ColorPaletteGame& palette = scene.Palette(ThemeType::Light);
    // The numbers expected below rest on a factor of 0.4 and an opaque base colour, so the test
    // stops if the palette differs.
    ASSERT_FLOAT_EQ(palette.Disable(), 0.4f);
    Color base = palette.GetColor(Type::SimpleBackground);
    ASSERT_FLOAT_EQ(base.a, 1.0f);

    s.imageSetter->SetAlpha(0.5f);
    EXPECT_TRUE(SameColor(s.image->GetColor(), base.WithAlpha(0.5f)));
    // Both factors apply now: 1 * 0.5 * 0.4 = 0.2.
    s.imageSetter->SetEnableElement(false);
    EXPECT_TRUE(SameColor(s.image->GetColor(), base.WithAlpha(0.2f)));
    // The element is still disabled, so full alpha gives 1 * 1 * 0.4 = 0.4.
    s.imageSetter->SetAlpha(1);
    EXPECT_TRUE(SameColor(s.image->GetColor(), base.WithAlpha(0.4f)));
    s.imageSetter->SetEnableElement(true);
    EXPECT_TRUE(SameColor(s.image->GetColor(), base));

    // A palette colour that is itself translucent keeps its own opacity as a factor.
    Color shading = palette.GetColor(Type::ShadingBackground);
    s.imageSetter->SetColorType(Type::ShadingBackground);
    s.imageSetter->SetAlpha(0.5f);
    EXPECT_TRUE(SameColor(s.image->GetColor(), shading.WithAlpha(shading.a * 0.5f)));
}

TEST(PaletteSetters, ThemeSwitchRecoloursFromTheOtherPaletteAndInactiveOnesCatchUp) {
    ThemeScene scene(0);
    Setters s = BuildSetters(scene);
    scene.Frame();
    const ColorPaletteGame& light = scene.Palette(ThemeType::Light);
    const ColorPaletteGame& dark = scene.Palette(ThemeType::Dark);
    // If both palettes had the same background, the checks below could not tell a recoloured image
    // from an untouched one.
    ASSERT_NE(light.GetColor(Type::SimpleBackground), dark.GetColor(Type::SimpleBackground));

    s.imageObject->SetActive(false);
    // Active setters recolour inside this call; no frame is needed before the checks.
    scene.Player().Settings().SetTheme(1);
    EXPECT_EQ(s.text->GetColor(), dark.GetColor(Type::PrimaryElement));
    EXPECT_EQ(s.line->StartColor(), dark.GetColor(Type::Accent));
    // The inactive one heard nothing ...
    EXPECT_EQ(s.image->GetColor(), light.GetColor(Type::SimpleBackground));
    // ... and catches up when it becomes active again.
    s.imageObject->SetActive(true);
    EXPECT_EQ(s.image->GetColor(), dark.GetColor(Type::SimpleBackground));

    // Switching back shows that the reactivated setter hears theme changes again, beyond having
    // caught up once.
    scene.Player().Settings().SetTheme(0);
    EXPECT_EQ(s.image->GetColor(), light.GetColor(Type::SimpleBackground));
    EXPECT_EQ(s.text->GetColor(), light.GetColor(Type::PrimaryElement));
}

// A colour tween has two types: ColorType is the goal and changes at once, while PreparedColorType
// stays at the old type until the tween ends. A theme change in between re-applies the prepared
// type and lets the tween run on.
TEST(PaletteSetters, AnimatedColourChangeAndAThemeChangeDuringIt) {
    ThemeScene scene(0);
    Setters s = BuildSetters(scene);
    const ColorPaletteGame& light = scene.Palette(ThemeType::Light);
    const ColorPaletteGame& dark = scene.Palette(ThemeType::Dark);
    Color from = light.GetColor(Type::SimpleBackground);
    Color to = light.GetColor(Type::Attention);

    auto tween = s.imageSetter->AnimationColor(Type::Attention, 0.5f);
    // The setter itself is the tween's target, which lets its tweens be looked up by the setter's
    // address.
    EXPECT_EQ(tween.Target(), s.imageSetter);
    EXPECT_EQ(s.imageSetter->ColorType(), Type::Attention);
    EXPECT_EQ(s.imageSetter->PreparedColorType(), Type::SimpleBackground);
    scene.Frame(0.1f);
    // The two steps add up to 0.25 of the 0.5 seconds. The checks ask only for a colour clearly
    // apart from both ends, so they do not depend on the easing curve.
    scene.Frame(0.15f);
    Color mid = s.image->GetColor();
    EXPECT_FALSE(SameColor(mid, from, 0.01f));
    EXPECT_FALSE(SameColor(mid, to, 0.01f));
    EXPECT_GT(std::abs(mid.r - from.r), 0.01f);

    // The theme changes half-way: the old type is re-applied, from the new palette.
    scene.Player().Settings().SetTheme(1);
    EXPECT_EQ(s.image->GetColor(), dark.GetColor(Type::SimpleBackground));
    // Ten steps of 0.05 make 0.5 seconds, more than the 0.25 left, so the tween surely ends in
    // this loop.
    for (int i = 0; i < 10; ++i) {
        scene.Frame(0.05f);
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(s.imageSetter->PreparedColorType(), Type::Attention);
    // The tween ends on the dark palette's colour although it began under the light one, so its
    // goal is not fixed at the start.
    EXPECT_EQ(s.image->GetColor(), dark.GetColor(Type::Attention));
    // With the tween over, a theme change uses the new type, and the light colour matches exactly.
    scene.Player().Settings().SetTheme(0);
    EXPECT_EQ(s.image->GetColor(), to);
}

TEST(PaletteSetters, AlphaAnimationKeepsTheDisableFactor) {
    ThemeScene scene;
    Setters s = BuildSetters(scene);
    Color base = scene.Palette(ThemeType::Light).GetColor(Type::PrimaryElement);
    s.textSetter->SetEnableElement(false);
    // Only the setter's alpha is animated. The factor of 0.4 still multiplies it at each step,
    // which is why the opacity checked part-way has to lie below 0.4.
    s.textSetter->AnimationAlpha(0, 0.2f);
    scene.Frame(0.1f);
    scene.Frame(0.05f);
    float opacity = s.text->GetColor().a;
    EXPECT_GT(opacity, 0.0f);
    EXPECT_LT(opacity, 0.4f);
    // This adds 0.25 seconds to the 0.15 already run, well past the tween's 0.2.
    for (int i = 0; i < 5; ++i) {
        scene.Frame(0.05f);
    }
    EXPECT_FLOAT_EQ(s.textSetter->Alpha(), 0);
    EXPECT_TRUE(SameColor(s.text->GetColor(), base.WithAlpha(0)));
    // Full alpha gives 0.4 and not 1, so the disabled state has outlived the animation.
    s.textSetter->SetAlpha(1);
    EXPECT_TRUE(SameColor(s.text->GetColor(), base.WithAlpha(0.4f)));
}

// Hiding is a colour animation towards Empty that lowers only the opacity and swaps the type at
// the end.
TEST(PaletteSetters, HideFadesOutAndLeavesTheTypeEmpty) {
    ThemeScene scene;
    Setters s = BuildSetters(scene);
    Color base = scene.Palette(ThemeType::Light).GetColor(Type::Accent);
    s.lineSetter->AnimationColorHide(0.2f);
    EXPECT_EQ(s.lineSetter->ColorType(), Type::Empty);
    EXPECT_EQ(s.lineSetter->PreparedColorType(), Type::Accent);
    scene.Frame(0.1f);
    scene.Frame(0.05f);
    Color mid = s.line->EndColor();
    // Setting alpha to 1 on the faded colour leaves only red, green and blue to compare. A plain
    // blend towards Empty, which is transparent black, would darken them and fail here.
    EXPECT_TRUE(SameColor(mid.WithAlpha(1), base, 0.01f));  // the hue stays
    EXPECT_GT(mid.a, 0.0f);
    EXPECT_LT(mid.a, 1.0f);
    for (int i = 0; i < 5; ++i) {
        scene.Frame(0.05f);
    }
    EXPECT_EQ(s.lineSetter->PreparedColorType(), Type::Empty);
    EXPECT_FLOAT_EQ(s.line->EndColor().a, 0);
    // A theme change applies the type again. Empty is the same in both themes, so the line stays
    // invisible and does not return in the dark accent colour.
    scene.Player().Settings().SetTheme(1);
    EXPECT_EQ(s.line->EndColor(), (Color{0, 0, 0, 0}));
}

TEST(PaletteSetters, DestroyedSetterStopsItsTweens) {
    ThemeScene scene;
    Setters s = BuildSetters(scene);
    // One second is longer than the 0.6 seconds stepped below, so the tween could not have ended
    // by itself before the last check.
    s.imageSetter->AnimationColor(Type::Attention, 1.0f);
    s.imageObject->Destroy();
    scene.Frame(0.1f);  // destroyed at the end of this frame
    scene.Frame(0.5f);  // no tween writes to the destroyed setter (the sanitizer would tell)
    // The setter is gone by now, so its pointer may serve only as a key for the lookup and must
    // not be dereferenced.
    EXPECT_EQ(scene.tweens.IsTweening(s.imageSetter), false);
}

TEST(ChangePaletteButton, PictureFollowsTheThemeAndAClickSwitchesAndSaves) {
    ThemeScene scene(1);
    Image* picture = nullptr;
    ChangePaletteButtonComponent* button = nullptr;
    Text* label = nullptr;
    scene.Build([&](GameObject& canvas) {
        GameObject& o = canvas.AddChild("ThemeButton");
        // The button keeps its default position, and its 100 by 100 area covers the centre of the
        // view, where the click lands.
        o.Transform().SetSizeDelta({100, 100});
        picture = &o.AddComponent<Image>();
        button = &o.AddComponent<ChangePaletteButtonComponent>("ui/theme_light", "ui/theme_dark");
        GameObject& l = canvas.AddChild("Caption");
        l.Transform().SetAnchoredPosition({0, 300});  // not over the button
        label = &l.AddComponent<Text>("Theme");
        l.AddComponent<TextSetColorFromPaletteComponent>(Type::PrimaryElement);
    });
    // The picture stands for the theme in use, not for the one a click would bring.
    EXPECT_EQ(picture->Sprite(), "ui/theme_dark");
    EXPECT_EQ(label->GetColor(), scene.Palette(ThemeType::Dark).GetColor(Type::PrimaryElement));

    // A click on the button (the centre of the view).
    scene.app.QueuePointerDown({270, 480});
    scene.app.QueuePointerUp({270, 480});
    scene.Frame();
    EXPECT_EQ(picture->Sprite(), "ui/theme_light");
    EXPECT_EQ(scene.Player().Settings().Theme(), 0);
    EXPECT_EQ(label->GetColor(), scene.Palette(ThemeType::Light).GetColor(Type::PrimaryElement));
    // The whole stored string is compared, so the order of the fields and the sound and music
    // values count too. The click has saved it without a separate call.
    EXPECT_EQ(scene.data.Stored("settings"), R"({"sound":true,"music":true,"theme":0})");
    ASSERT_FALSE(scene.data.analytics.events.empty());
    EXPECT_EQ(scene.data.analytics.events.back(), "set_theme");

    // A direct call toggles and saves just as the click does, and the picture follows at once,
    // without a frame.
    button->Switch();
    EXPECT_EQ(picture->Sprite(), "ui/theme_dark");
    EXPECT_EQ(scene.data.Stored("settings"), R"({"sound":true,"music":true,"theme":1})");
}

// The number 5 matches no theme. The button treats it as light, so the first switch leads to dark
// and replaces the 5 with a valid 1.
TEST(ChangePaletteButton, AStoredNumberOfNoThemeReadsAsLight) {
    ThemeScene scene(5);
    Image* picture = nullptr;
    ChangePaletteButtonComponent* button = nullptr;
    scene.Build([&](GameObject& canvas) {
        GameObject& o = canvas.AddChild("ThemeButton");
        picture = &o.AddComponent<Image>();
        button = &o.AddComponent<ChangePaletteButtonComponent>("light", "dark");
    });
    EXPECT_EQ(picture->Sprite(), "light");
    button->Switch();
    EXPECT_EQ(scene.Player().Settings().Theme(), 1);
    EXPECT_EQ(picture->Sprite(), "dark");
}

}  // namespace
}  // namespace Lantrove::Theme
