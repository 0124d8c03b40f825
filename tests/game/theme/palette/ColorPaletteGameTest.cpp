/*
 * Checks how palettes are read from JSON, what stands in for a colour that cannot be read, and how
 * a theme number selects a palette. Opaque red marks a colour that is absent or malformed, unless
 * Parse is given a fallback palette to keep instead. Several tests walk
 * ColorPaletteGame::Fields(), which ties each JSON name to its type, so a new field is covered as
 * soon as it is listed there. The last test follows a stored theme number through the player's
 * settings to the palette object it selects.
 */
#include "game/theme/palette/ColorPaletteGame.hpp"

#include <gtest/gtest.h>

#include "game/theme/ThemeTestSupport.hpp"
#include "game/data/PlayerData.hpp"
#include "game/GameTestSupport.hpp"

namespace Lantrove::Theme {
namespace {

using Platform::Engine::Color;
using Platform::Json::Node;
using Platform::Json::Parse;
using ThemeTest::SameColor;
using Type = ColorPaletteType;

TEST(ColorPaletteGame, FixedTypesAndMissingTypes) {
    const ColorPaletteGame light = ColorPaletteGame::FromJSON(ThemeTest::ShippedPalettes()["Light"], "shipped");
    EXPECT_EQ(light.GetColor(Type::Empty), (Color{0, 0, 0, 0}));
    EXPECT_EQ(light.GetColor(Type::White), (Color{1, 1, 1, 1}));
    // A value no field is marked with (as damaged scene data would give).
    EXPECT_EQ(light.GetColor(static_cast<Type>(ColorPaletteTypeCount)), (Color{1, 0, 0, 1}));
    // The value above is one past the last type and this one lies below the first, so both ends of
    // the range must give red instead of reading outside the colours.
    EXPECT_EQ(light.GetColor(static_cast<Type>(-3)), (Color{1, 0, 0, 1}));
    // A fixed type cannot be overwritten, and SetColor reports the refusal by returning false.
    EXPECT_FALSE(ColorPaletteGame().SetColor(Type::Empty, Color{0, 1, 0, 1}));
}

TEST(ColorPaletteGame, ShippedPalettesHaveEveryColourInBothThemes) {
    Node json = ThemeTest::ShippedPalettes();
    ASSERT_TRUE(json.IsObject());
    // Light comes first and dark second, the order in which PaletteOf picks them by theme.
    ThemePalettes palettes{ColorPaletteGame::FromJSON(json["Light"], "Light"),
                           ColorPaletteGame::FromJSON(json["Dark"], "Dark")};
    int differing = 0;
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        const ColorPaletteGame& palette = PaletteOf(palettes, theme);
        // The raw JSON is the reference here, so the parsed palette is compared with its source
        // and not with another parse.
        Node own = json[ThemeName(theme)];
        EXPECT_NEAR(palette.Disable(), own["disable"].AsFloat(), 1e-6);
        for (const ColorPaletteGame::Field& field : ColorPaletteGame::Fields()) {
            Node c = own[field.name];
            // Stricter than the parser, which accepts three numbers and sets alpha to 1: the
            // shipped file must spell out all four. Stopping here also keeps the reads of c[0] to
            // c[3] within the array.
            ASSERT_EQ(c.Count(), 4u) << ThemeName(theme) << "." << field.name;
            EXPECT_TRUE(SameColor(palette.GetColor(field.type),
                                  Color{c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c[3].AsFloat()}))
                    << ThemeName(theme) << "." << field.name;
        }
    }
    // Starts after Empty and White, which have fixed colours and no field. Since red marks a
    // colour that could not be read, no shipped colour may be exactly opaque red.
    for (int t = static_cast<int>(Type::ShadingBackground); t < ColorPaletteTypeCount; ++t) {
        Color light = PaletteOf(palettes, ThemeType::Light).GetColor(static_cast<Type>(t));
        Color dark = PaletteOf(palettes, ThemeType::Dark).GetColor(static_cast<Type>(t));
        EXPECT_NE(light, (Color{1, 0, 0, 1})) << t;
        EXPECT_NE(dark, (Color{1, 0, 0, 1})) << t;
        // Counts the types whose light and dark colours are not identical; some may be the same in
        // both themes.
        differing += light == dark ? 0 : 1;
    }
    EXPECT_GT(differing, 20);  // the dark theme really is another palette
}

TEST(ColorPaletteGame, FieldsAreMarkedWithTheirTypes) {
    // Every type from ShadingBackground on has exactly one field.
    std::vector<int> marks(ColorPaletteTypeCount, 0);
    for (const auto& field : ColorPaletteGame::Fields()) {
        // The type serves directly as the index, so each field must carry a type below
        // ColorPaletteTypeCount.
        ++marks[static_cast<std::size_t>(field.type)];
    }
    for (int t = 2; t < ColorPaletteTypeCount; ++t) {
        // A count of 0 is a type that no field supplies, and 2 means two fields compete for the
        // same type.
        EXPECT_EQ(marks[static_cast<std::size_t>(t)], 1) << t;
    }
    // The correct-letter background is read from the field named after the element.
    ColorPaletteGame p = ColorPaletteGame::FromJSON(
            Parse(R"({"correctLetterFieldElement": [0.1, 0.2, 0.3], "errorLetterFieldBackground": [1, 0.5, 0, 0.5]})",
                  "t"),
            "test");
    // The array has three numbers, so alpha is filled in as 1; the next colour gives its own alpha
    // of 0.5, which is kept.
    EXPECT_TRUE(SameColor(p.GetColor(Type::CorrectLetterFieldBackground), Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(SameColor(p.GetColor(Type::ErrorLetterFieldBackground), Color{1, 0.5f, 0, 0.5f}));
}

// A JSON document and the colour its accent must come out as.
struct BadColourCase {
    const char* json;
    Color expected;
};

// A colour is taken whole or not at all: too few numbers, text among them or a component of 2
// turns the entire accent red. Three valid numbers are enough, with alpha 1. A document that is an
// array rather than an object gives red too and must not stop the parse.
TEST(ColorPaletteGame, MissingOrMalformedColoursShowRed) {
    const Color red{1, 0, 0, 1};
    for (const BadColourCase& c : {
                 BadColourCase{R"({"accent": [0.5, 0.5, 0.5, 1], "disable": 0.3})", Color{0.5f, 0.5f, 0.5f, 1}},
                 BadColourCase{R"({"disable": 0.3})", red},
                 BadColourCase{R"({"accent": "blue"})", red},
                 BadColourCase{R"({"accent": [0.5, 0.5]})", red},
                 BadColourCase{R"({"accent": [0.5, "x", 0.5]})", red},
                 BadColourCase{R"({"accent": [2, 0, 0.5, 1]})", red},
                 BadColourCase{R"({"accent": [0.2, 0.4, 0.6]})", Color{0.2f, 0.4f, 0.6f, 1}},
                 BadColourCase{R"([1, 2, 3])", red},
         }) {
        ColorPaletteGame p = ColorPaletteGame::FromJSON(Parse(c.json, "t"), "test");
        EXPECT_TRUE(SameColor(p.GetColor(Type::Accent), c.expected)) << c.json;
        // None of the documents names the divider, so it must be red in each case, whatever
        // happened to the accent.
        EXPECT_EQ(p.GetColor(Type::Divider), red) << c.json;
    }
    EXPECT_FLOAT_EQ(ColorPaletteGame::FromJSON(Parse(R"({"disable": 0.3})", "t"), "t").Disable(), 0.3f);
    // Text or a number above 1 is not accepted as the disable value, and the result is 1.
    EXPECT_FLOAT_EQ(ColorPaletteGame::FromJSON(Parse(R"({"disable": "low"})", "t"), "t").Disable(), 1.0f);
    EXPECT_FLOAT_EQ(ColorPaletteGame::FromJSON(Parse(R"({"disable": 1.5})", "t"), "t").Disable(), 1.0f);
}

TEST(ColorPaletteGame, ParseKeepsTheFallbackForWhatIsMissing) {
    // Each source has its own colour, so a result shows where it came from. Accent is blue here
    // and yellow in the JSON, and yellow wins; divider is green here and malformed in the JSON, so
    // green stays.
    ColorPaletteGame fallback;
    fallback.SetColor(Type::Divider, Color{0, 1, 0, 1});
    fallback.SetColor(Type::Accent, Color{0, 0, 1, 1});
    fallback.SetDisable(0.25f);
    ColorPaletteGame p =
            ColorPaletteGame::Parse(Parse(R"({"accent": [1, 1, 0, 1], "divider": 5})", "t"), fallback, "t");
    EXPECT_EQ(p.GetColor(Type::Accent), (Color{1, 1, 0, 1}));
    EXPECT_EQ(p.GetColor(Type::Divider), (Color{0, 1, 0, 1}));
    // Positive is set neither in the JSON nor in the fallback, so the fallback's own red comes
    // through.
    EXPECT_EQ(p.GetColor(Type::Positive), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(p.Disable(), 0.25f);
    // Gives the name used in the JSON, which for this type ends in Element although the type ends
    // in Background.
    EXPECT_EQ(ColorPaletteGame::FieldName(Type::CorrectLetterFieldBackground), "correctLetterFieldElement");
    EXPECT_EQ(ColorPaletteGame::FieldName(Type::White), "");
}

// The built-in palettes must agree with the configuration file in each field and in the disable
// value, so a colour changed in one has to be changed in the other.
TEST(ColorPaletteGame, BuiltInPalettesAreTheShippedOnes) {
    Node json = ThemeTest::ShippedPalettes();
    for (ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        ColorPaletteGame shipped = ColorPaletteGame::FromJSON(json[ThemeName(theme)], "shipped");
        ColorPaletteGame builtIn = ColorPaletteGame::BuiltIn(theme);
        for (const auto& field : ColorPaletteGame::Fields()) {
            EXPECT_TRUE(SameColor(builtIn.GetColor(field.type), shipped.GetColor(field.type)))
                    << ThemeName(theme) << "." << field.name;
        }
        EXPECT_FLOAT_EQ(builtIn.Disable(), shipped.Disable());
    }
}

TEST(ThemeType, NumbersAndSwitching) {
    EXPECT_EQ(ThemeFromNumber(0), ThemeType::Light);
    EXPECT_EQ(ThemeFromNumber(1), ThemeType::Dark);
    // A number that belongs to no theme falls back to light instead of failing.
    EXPECT_EQ(ThemeFromNumber(7), ThemeType::Light);
    EXPECT_EQ(OtherTheme(ThemeType::Light), ThemeType::Dark);
    EXPECT_EQ(OtherTheme(ThemeType::Dark), ThemeType::Light);
}

TEST(ColorPaletteGame, SettingsRecordGivesThePaletteOfTheStoredTheme) {
    GameTest::PlayerEnv env;
    // The position in the array is the theme number: light at 0, dark at 1. The palettes are in
    // place before the player record is created from the services.
    env.config.Palettes = {ColorPaletteGame::BuiltIn(ThemeType::Light), ColorPaletteGame::BuiltIn(ThemeType::Dark)};
    Data::Player::PlayerData player(*env.prefs, env.Services());
    auto& settings = player.Settings();
    const ColorPaletteGame& light = env.config.Palettes[0];
    const ColorPaletteGame& dark = env.config.Palettes[1];
    EXPECT_EQ(settings.Theme(), 1);  // a new player starts dark
    // Compares addresses, not colours: the settings return a reference to the palette inside the
    // configuration. The configuration must therefore outlive any use of that reference.
    EXPECT_EQ(&settings.Palette(), &dark);
    settings.SetTheme(0);
    // The same call now selects the other element, so a reference obtained before a switch still
    // names the old theme's palette and has to be fetched again.
    EXPECT_EQ(&settings.Palette(), &light);
    settings.SetTheme(7);  // a number of no theme reads as light
    EXPECT_EQ(&settings.Palette(), &light);
}

}  // namespace
}  // namespace Lantrove::Theme
