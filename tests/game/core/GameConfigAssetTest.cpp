/*
 * Checks that the configuration files are read member by member, with a built-in value standing in
 * for each one that is missing or of the wrong kind, and a log line for a broken one. A
 * default-constructed object holds the built-in values, so the tests compare against it instead of
 * repeating them. The same rule is checked for the environment settings. Log captures are opened
 * before the load they watch, since the messages are written while loading.
 */
#include "game/core/GameConfigAsset.hpp"

#include "game/app/EnvironmentSettings.hpp"
#include "game/data/CalendarHelper.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Lantrove {
namespace {

using TestSupport::LogCapture;
using Theme::ColorPaletteGame;
using Theme::ColorPaletteType;
using Theme::ThemeType;

std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("LANTROVE_ASSETS");
    return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}

TEST(GameConfigAssetTest, ShippedFilesLoadWithoutFallbacks) {
    LogCapture log;
    GameConfigAsset asset = GameConfigAsset::Load(AssetsRoot());
    // A fallback would leave the values usable and go unnoticed, so the absence of log lines is
    // what shows that the shipped files are complete.
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn) + log.Count(Platform::Log::Level::Error), 0u);
    EXPECT_GT(asset.Packs().size(), 1u);
    EXPECT_EQ(asset.GetMonthAwards().months.size(), 12u);
    EXPECT_EQ(asset.GetMaterials().grayscale, "grayscale");
    // One palette per theme, with the same colour types.
    for (int t = 2; t < Theme::ColorPaletteTypeCount; ++t) {
        // Walks the types by number, so a type added within the count is checked in both themes
        // without a change here.
        const auto type = static_cast<ColorPaletteType>(t);
        EXPECT_NE(asset.Palette(ThemeType::Light).GetColor(type), ColorPaletteGame::Missing) << t;
        EXPECT_NE(asset.Palette(ThemeType::Dark).GetColor(type), ColorPaletteGame::Missing) << t;
    }
    // The themes must also differ from each other; one palette used for both would pass the loop
    // above.
    EXPECT_NE(asset.Palette(ThemeType::Light).GetColor(ColorPaletteType::SimpleBackground),
              asset.Palette(ThemeType::Dark).GetColor(ColorPaletteType::SimpleBackground));
    EXPECT_EQ(asset.Palette(ThemeType::Dark).GetColor(ColorPaletteType::Empty), ColorPaletteGame::Clear);
    EXPECT_EQ(asset.Palette(ThemeType::Dark).GetColor(ColorPaletteType::White), ColorPaletteGame::White);
}

TEST(GameConfigAssetTest, MonthAwardsCycleFromTheCalendarsFirstMonth) {
    GameConfigAsset asset = GameConfigAsset::Load(AssetsRoot());
    const MonthAwards& awards = asset.GetMonthAwards();
    ASSERT_EQ(awards.months.size(), 12u);
    // Months are numbered through without a break from year to year, and the awards start at this
    // one.
    const std::int32_t s = Data::Player::CalendarHelper::StartGlobalMonth;
    struct Case {
        std::int32_t month;
        int picture;  // -1: none
    };
    // The picture is (month - s) mod 12: s + 12 is back at 0 and s + 25 gives 1. A month before s
    // has no award; s - 1 must not wrap round to picture 11.
    for (const Case& c : {Case{s - 1, -1}, Case{0, -1}, Case{s, 0}, Case{s + 1, 1}, Case{s + 11, 11}, Case{s + 12, 0},
                          Case{s + 13, 1}, Case{s + 25, 1}}) {
        auto award = awards.GetMonthAward(c.month);
        if (c.picture < 0) {
            EXPECT_FALSE(award) << c.month;
        } else {
            // Asserted, because the next line dereferences the award.
            ASSERT_TRUE(award) << c.month;
            EXPECT_EQ(*award, awards.months[static_cast<std::size_t>(c.picture)]) << c.month;
        }
    }
}

TEST(GameConfigAssetTest, BrokenMembersFallBackOneByOneWithALogLine) {
    LogCapture log;
    // The text mixes good and broken members at each level, so a fallback that replaced more than
    // the broken member would show.
    GameConfigAsset asset = GameConfigAsset::FromTexts(
            R"({"palettes": {"Light": {"accent": "blue", "divider": [0.1, 0.2, 0.3, 1.0], "disable": 7},
                         "Dark": 3},
            "materials": {"simple": 5, "grayscale": "gray2"},
            "monthAwards": {"months": [], "hiddenMonth": "awards/other"}})",
            std::string("not a list"));
    // Built without any text, so it holds exactly the values the fallbacks should give.
    const GameConfigAsset builtIn;

    // The one good colour is read; the broken one and the missing ones are the built-in ones.
    EXPECT_EQ(asset.Palette(ThemeType::Light).GetColor(ColorPaletteType::Divider),
              (Platform::Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(asset.Palette(ThemeType::Light).GetColor(ColorPaletteType::Accent),
              builtIn.Palette(ThemeType::Light).GetColor(ColorPaletteType::Accent));
    EXPECT_FLOAT_EQ(asset.Palette(ThemeType::Light).Disable(), builtIn.Palette(ThemeType::Light).Disable());
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "palettes.Light.accent is"), 1u);
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "palettes.Light.disable"), 1u);
    // A palette that is not an object: the whole built-in palette of that theme.
    EXPECT_EQ(asset.Palette(ThemeType::Dark).GetColor(ColorPaletteType::Accent),
              builtIn.Palette(ThemeType::Dark).GetColor(ColorPaletteType::Accent));
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "palettes.Dark"), 1u);

    // The good neighbour of a broken member is still read: "simple" falls back while "grayscale"
    // is taken from the text.
    EXPECT_EQ(asset.GetMaterials().grayscale, "gray2");
    EXPECT_EQ(asset.GetMaterials().simple, "simple");
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "materials.simple"), 1u);

    // An empty list counts as broken, since it would leave no award to cycle through. The hidden
    // month beside it is valid and is kept.
    EXPECT_EQ(asset.GetMonthAwards().months, builtIn.GetMonthAwards().months);
    EXPECT_EQ(asset.GetMonthAwards().hiddenMonth, "awards/other");
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "monthAwards.months"), 1u);

    EXPECT_EQ(asset.Packs().size(), builtIn.Packs().size());
    // The pack list is a text of its own, and being unreadable as a whole it is logged as an
    // error, where single members only give warnings.
    EXPECT_GE(log.Count(Platform::Log::Level::Error, "pack list"), 1u);
}

TEST(GameConfigAssetTest, MissingOrMalformedFilesGiveTheBuiltInConfiguration) {
    // The first round has no text at all, the second a text that is not JSON; both must end in the
    // same configuration.
    for (const auto& text : {std::optional<std::string>{}, std::optional<std::string>{"{oops"}}) {
        LogCapture log;
        GameConfigAsset asset = GameConfigAsset::FromTexts(text, std::nullopt);
        const GameConfigAsset builtIn;
        EXPECT_EQ(asset.Palette(ThemeType::Light).GetColor(ColorPaletteType::Accent),
                  builtIn.Palette(ThemeType::Light).GetColor(ColorPaletteType::Accent));
        // The built-in list has one pack and the shipped one has more, so this number tells the
        // two apart.
        EXPECT_EQ(asset.Packs().size(), 1u);
        // At least one error for each of the two unusable texts.
        EXPECT_GE(log.Count(Platform::Log::Level::Error), 2u);
    }
}

TEST(EnvironmentSettingsTest, ReadsTheSettingsFileAndKeepsBuiltInsForBadMembers) {
    Environment::EnvironmentSettings shipped = Environment::EnvironmentSettings::Load(AssetsRoot());
    EXPECT_EQ(shipped.MediationAddress(), "http://127.0.0.1:8480/lantrove/android/v5");
    // Opened after the shipped settings were loaded, so it counts only the messages of the text
    // below.
    LogCapture log;
    auto s = Environment::EnvironmentSettings::FromText(
            R"({"mediationUrl": "http://127.0.0.1:9/x/{0}", "bannerId": 4, "firstScreenColor": [1, 2]})");
    // The {0} in the address is replaced by the platform name, "android".
    EXPECT_EQ(s.MediationAddress(), "http://127.0.0.1:9/x/android");
    // A number where a text belongs leaves the default in place, and two numbers are not enough
    // for a colour; each is reported once, while the valid address beside them is used.
    EXPECT_EQ(s.bannerId, Environment::EnvironmentSettings{}.bannerId);
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "bannerId"), 1u);
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "firstScreenColor"), 1u);
}

}  // namespace
}  // namespace Lantrove
