// The settings, rate-us and confirm dialogs in the real game scene, headless: the settings
// dialog's sound switch, theme and language buttons and its close control over the button that
// opened it; the tester's buttons only in a test build; when the game screen offers the rate-us
// question and what its two answers store; the confirm dialog's two answers.
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/dialogs/minor/ConfirmDialogController.hpp"
#include "game/dialogs/minor/RateUsDialogController.hpp"
#include "game/dialogs/settings/SettingsDialogController.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LanguageDialogController.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace Lantrove::GameSystem::Dialogs {
namespace {

using DialogsTest::GameScene;
using Records = std::map<std::string, std::string>;
using Screens::Game::GameMode;

// Ten million ticks a second times 3600 seconds, so one tick is 100 nanoseconds.
constexpr std::int64_t TicksPerHour = 36'000'000'000LL;

TEST(MinorDialogsTest, TheSettingsSwitchSoundAndThemeAndOpenTheLanguageDialog) {
    GameScene s;
    s.Opener().OpenOptionsDialog(nullptr);
    s.Seconds(1);
    auto& dialog = s.Get<Settings::SettingsDialogController>("Canvas/Dialogs/Settings");
    ASSERT_TRUE(dialog.Shown());
    EXPECT_NE(s.Events().find(R"("event":"open_options_dialog")"), std::string::npos);
    const std::string rows = "Canvas/Dialogs/Settings/Container/Fit/";
    // The sound has to start switched on, or the expectations after the two taps would mean the
    // opposite.
    ASSERT_TRUE(s.Player().Settings().Sound());
    s.Tap(rows + "Sound/Button");
    EXPECT_FALSE(s.Player().Settings().Sound());
    EXPECT_EQ(s.Get<Platform::Engine::Image>(rows + "Sound/Button/Icon").Sprite(), "art/ui/sound_off.svg");
    s.Tap(rows + "Sound/Button");
    EXPECT_TRUE(s.Player().Settings().Sound());
    // The theme is 0 or 1, so 1 - theme is the other one, whichever the run starts with.
    const int theme = s.Player().Settings().Theme();
    s.Tap(rows + "Theme/Button");
    EXPECT_EQ(s.Player().Settings().Theme(), 1 - theme);
    s.Tap(rows + "Language/Button");
    s.Seconds(1);
    EXPECT_TRUE(s.Get<Theme::LanguageDialogController>("Canvas/Dialogs/Language").Shown());
    EXPECT_TRUE(dialog.Shown()) << "the language dialog opens over the settings";
    // No tester's buttons outside a test build.
    EXPECT_EQ(s.app.ActiveScene().Find(rows + "Tester"), nullptr);
}

// Each row looks like one button: a tap on its label, or on its card's far end, presses the
// row's control, and the control shows the press while the pointer is down on the row.
TEST(MinorDialogsTest, TheWholeSettingsRowPressesItsControl) {
    GameScene s;
    s.Opener().OpenOptionsDialog(nullptr);
    s.Seconds(1);
    const std::string rows = "Canvas/Dialogs/Settings/Container/Fit/";
    // A point near the right end of the card, at half its height, turned into screen coordinates
    // for the pointer. A card that starts at x 100 and is 400 wide gives x 480.
    auto cardEnd = [&](const std::string& row) {
        const auto r = s.Find(rows + row + "/Card").Transform().WorldBounds();
        return s.app.MainCamera().WorldToScreen({r.x + r.width * 0.95f, r.y + r.height * 0.5f});
    };
    ASSERT_TRUE(s.Player().Settings().Sound());
    // This first flip turns the sound off; the press on the card further down flips it back on,
    // which is why the two expectations differ.
    s.Tap(rows + "Sound/Label");
    EXPECT_FALSE(s.Player().Settings().Sound());

    // Held on the card's far end: the control is pressed and shrinks; released there, it acts.
    const auto at = cardEnd("Sound");
    // Pressed and released by hand, since Tap lets go after one frame and leaves no time to look
    // at the held state. Twenty frames, a third of a second, let the control shrink.
    s.app.QueuePointerDown(at);
    s.Frames(20);
    EXPECT_TRUE(s.Get<ClickComponent>(rows + "Sound/Button/Image").Pressed());
    // Only compared with full size, so the test does not depend on how far the control shrinks.
    EXPECT_LT(s.Find(rows + "Sound/Button").Transform().LocalScale().x, 1.0f);
    s.app.QueuePointerUp(at);
    s.Frames(20);
    EXPECT_FALSE(s.Get<ClickComponent>(rows + "Sound/Button/Image").Pressed());
    EXPECT_TRUE(s.Player().Settings().Sound());

    const int theme = s.Player().Settings().Theme();
    s.Tap(rows + "Theme/Label");
    EXPECT_EQ(s.Player().Settings().Theme(), 1 - theme);
    s.Tap(rows + "Language/Label");
    s.Seconds(1);
    EXPECT_TRUE(s.Get<Theme::LanguageDialogController>("Canvas/Dialogs/Language").Shown());
}

// The theme switched from the settings: the shade under the dialog takes the new theme's colour
// at once, the one a dialog opened in that theme has.
TEST(MinorDialogsTest, TheShadeUnderTheSettingsFollowsTheSwitchedTheme) {
    // Both starting themes are tried, so the switch is checked from 0 to 1 and from 1 to 0.
    for (const char* theme : {R"({"theme":0})", R"({"theme":1})"}) {
        SCOPED_TRACE(theme);
        GameScene s(Records{{"settings", theme}});
        const std::string root = "Canvas/Dialogs/Settings";
        auto shade = [&] { return s.Get<Platform::Engine::Image>(root + "/Shading").GetColor(); };
        s.Opener().OpenOptionsDialog(nullptr);
        s.Seconds(1);
        const auto before = shade();
        s.Tap(root + "/Container/Fit/Theme/Button");
        // Two frames are all the shade gets after the tap, so a colour that came only with the
        // next opening would fail here.
        s.Frames(2);
        const auto switched = shade();
        // Without this difference the last comparison would also hold for a shade that never
        // changes.
        EXPECT_NE(switched, before);
        s.app.GetInput().PressKey(Platform::Engine::Key::Escape);
        s.Seconds(1);
        // The dialog must really be closed, so that the second opening sets up its shade in the
        // switched theme and gives the colour to compare with.
        ASSERT_FALSE(s.Get<Settings::SettingsDialogController>(root).Shown());
        s.Opener().OpenOptionsDialog(nullptr);
        s.Seconds(1);
        EXPECT_EQ(shade(), switched);
    }
}

// Compares palette roles, not colours, so the result does not depend on the theme. GameScene
// stores "en" as the language, so that button is the marked one at first, and "de" shows what an
// unmarked button looks like.
TEST(MinorDialogsTest, TheLanguageDialogMarksTheChosenLanguageWithTheAccent) {
    GameScene s;
    s.Opener().OpenLanguageDialog(nullptr);
    s.Seconds(1);
    const std::string root = "Canvas/Dialogs/Language/Container/";
    auto fill = [&](const char* code) {
        return s.Get<Theme::ImageSetColorFromPaletteComponent>(root + code).ColorType();
    };
    auto label = [&](const char* code) {
        return s.Get<Theme::TextSetColorFromPaletteComponent>(root + code + "/Label").ColorType();
    };
    EXPECT_EQ(fill("en"), Theme::ColorPaletteType::Accent);
    EXPECT_EQ(label("en"), Theme::ColorPaletteType::AccentElement);
    const auto quiet = fill("de");
    // Makes sure the two roles differ; otherwise the later check that "en" went back to the quiet
    // fill would prove nothing.
    EXPECT_NE(quiet, Theme::ColorPaletteType::Accent);
    s.Tap(root + "de/Image");
    s.Frames(2);
    // The choice must reach the player record as well as the marks on the buttons.
    EXPECT_EQ(s.Player().Lang(), "de");
    EXPECT_EQ(fill("de"), Theme::ColorPaletteType::Accent);
    EXPECT_EQ(fill("en"), quiet) << "the language left goes back to the quiet fill";
    EXPECT_NE(label("en"), Theme::ColorPaletteType::AccentElement);
}

TEST(MinorDialogsTest, TheSettingsCloseOverTheButtonThatOpenedThemAndByTheBackKey) {
    GameScene s;
    // A button of the select-level screen stands in for the opener.
    auto& opener = s.Find("Canvas/Screens/SelectLevel/Play").Transform();
    s.Opener().OpenOptionsDialog(&opener);
    s.Seconds(1);
    auto& dialog = s.Get<Settings::SettingsDialogController>("Canvas/Dialogs/Settings");
    ASSERT_TRUE(dialog.Shown());
    // Used again after the dialog has closed and reopened, so the test counts on the same object
    // serving both openings.
    auto& close = s.Find("Canvas/Dialogs/Settings/CloseOver").Transform();
    // Compares world rectangles, since the two objects have different parents and may have
    // different pivots, so their local positions could differ even when they cover the same place.
    auto expectOver = [&close](const Platform::Engine::RectTransform& button) {
        const auto want = button.WorldBounds();
        const auto got = close.WorldBounds();
        EXPECT_NEAR(got.x, want.x, 1e-2f);
        EXPECT_NEAR(got.y, want.y, 1e-2f);
        EXPECT_NEAR(got.width, want.width, 1e-2f);
        EXPECT_NEAR(got.height, want.height, 1e-2f);
    };
    expectOver(opener);

    s.app.GetInput().PressKey(Platform::Engine::Key::Escape);
    s.Seconds(1);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/Settings"));

    // An opener that pivots on its right edge, as the screens' gear buttons do: the control
    // covers its rectangle, not a rectangle centred on its pivot.
    auto& gear = s.Find("Canvas").AddChild("Gear").Transform();
    // From the anchor at the canvas's (1, 1) corner, the right edge lies at x -30 and the left one
    // at -170, with y from -150 to -10. A control centred on the pivot would span x from -100 to
    // 40 instead, 70 units off, and expectOver would catch it.
    gear.SetAnchors({1, 1}, {1, 1});
    gear.SetPivot({1, 0.5f});
    gear.SetAnchoredPosition({-30, -80});
    gear.SetSizeDelta({140, 140});
    s.Frames(1);
    s.Opener().OpenOptionsDialog(&gear);
    s.Seconds(1);
    expectOver(gear);
}

TEST(MinorDialogsTest, ATestBuildShowsTheTestersButtons) {
    // Must be set before the scene is built and is removed right after, so that later tests in the
    // same process do not become test builds. The buttons are still expected afterwards, so the
    // variable matters only while the scene is being built.
    setenv("LANTROVE_TESTER", "1", 1);
    GameScene s;
    unsetenv("LANTROVE_TESTER");
    s.Opener().OpenOptionsDialog(nullptr);
    s.Seconds(1);
    const std::string tester = "Canvas/Dialogs/Settings/Container/Fit/Tester/";
    ASSERT_TRUE(s.Active(tester + "AddHints"));
    EXPECT_TRUE(s.Active(tester + "DeleteAll"));
    EXPECT_TRUE(s.Active(tester + "Restore"));
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.Tap(tester + "AddHints");
    // One tap adds two hints.
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints + 2);
}

// One stored state of the player and whether the question must then appear.
struct RateCase {
    const char* name;
    int storedSessions;  // the start of the run adds one
    int completed;
    // Text, because the record keeps this number as a quoted string.
    const char* timeRateUs;
    bool offered;
};

TEST(MinorDialogsTest, TheGameScreenOffersTheRateUsQuestionOnlyWhenItsRulesHold) {
    // The first case stands right on the limits: one stored session plus this run makes two, with
    // 15 levels completed. The others each break one rule and satisfy the rest, so a refusal can
    // come only from that rule; 14 levels, for example, is one short.
    const RateCase cases[] = {
            {"second session, 15 levels, time passed", 1, 15, "0", true},
            {"first session", 0, 30, "0", false},
            {"14 levels", 1, 14, "0", false},
            {"never again", 1, 30, "-1", false},
            {"asked again later", 1, 30, "999999999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the first case the record reads
        // {"sessions":1,"packs_levels_stat":{"count_completed_levels":15}}; the closing "}}" ends
        // both the inner and the outer object.
        GameScene s(Records{{"stat", R"({"sessions":)" + std::to_string(c.storedSessions) +
                                             R"(,"packs_levels_stat":{"count_completed_levels":)" +
                                             std::to_string(c.completed) + "}}"},
                            {"common", R"({"time_rate_us":")" + std::string(c.timeRateUs) + R"("})"}});
        s.Get<ScreensOpenerComponent>("Canvas/Screens").OpenGameScreen({0.5f, 0.5f}, GameMode::Pack, 0, 0);
        s.Seconds(1.5f);
        // The dialog and its event are checked against the same flag, so a refused question must
        // not be logged either.
        EXPECT_EQ(s.Active("Canvas/Dialogs/RateUs"), c.offered);
        EXPECT_EQ(s.Events().find(R"("event":"open_rate_us_dialog")") != std::string::npos, c.offered);
    }
}

TEST(MinorDialogsTest, NotNowAsksAgainAfterFortyEightHoursAndTheStoreNeverAgain) {
    {
        // In a block of its own, so this game is torn down before the second one starts.
        GameScene s;
        s.Opener().OpenRateUs(nullptr);
        s.Seconds(1);
        // Read before the tap, while the stored time is set during it, so the difference can be
        // slightly more than 48 hours. The tolerance is a sixtieth of an hour: one minute, or
        // 600,000,000 ticks.
        const std::int64_t now = s.Player().NowTicks();
        s.Tap("Canvas/Dialogs/RateUs/Container/Fit/No");
        s.Seconds(1);
        EXPECT_FALSE(s.Active("Canvas/Dialogs/RateUs"));
        EXPECT_NEAR(static_cast<double>(s.Player().Common().TimeRateUs() - now), 48.0 * TicksPerHour,
                    TicksPerHour / 60.0);
        // Looks in the preferences as well as in the player object, which shows that the answer
        // was written and not only held in memory.
        EXPECT_NE(s.prefs.GetString("common").find(std::to_string(s.Player().Common().TimeRateUs())), std::string::npos)
                << "saved at once: " << s.prefs.GetString("common");
    }
    GameScene s;
    s.Opener().OpenRateUs(nullptr);
    s.Seconds(1);
    s.Tap("Canvas/Dialogs/RateUs/Container/Fit/Store");
    s.Seconds(1);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/RateUs"));
    // The same value as in the "never again" case above, where it keeps the question away even
    // after 30 levels.
    EXPECT_EQ(s.Player().Common().TimeRateUs(), -1);
    // The quotes belong to the search: they match the whole stored value, not a piece of a longer
    // number.
    EXPECT_NE(s.prefs.GetString("common").find("\"-1\""), std::string::npos) << s.prefs.GetString("common");
}

TEST(MinorDialogsTest, TheConfirmDialogRunsItsActionOnlyOnThePositiveAnswer) {
    GameScene s;
    int runs = 0;
    s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "BUTTON.YES", [&runs] { ++runs; });
    s.Seconds(1);
    auto& dialog = s.Get<Minor::ConfirmDialogController>("Canvas/Dialogs/Confirm");
    ASSERT_TRUE(dialog.Shown());
    // The opener got a text key, and the label shows its English text because GameScene sets the
    // language to "en". The second opening passes another key, so the label must change with it.
    EXPECT_EQ(s.Get<Platform::Engine::Text>("Canvas/Dialogs/Confirm/Container/Fit/Yes/Label").GetText(), "Yes");
    s.Tap("Canvas/Dialogs/Confirm/Container/Fit/No");
    s.Seconds(1);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/Confirm"));
    EXPECT_EQ(runs, 0);

    s.Opener().OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "BUTTON.OK", [&runs] { ++runs; });
    s.Seconds(1);
    EXPECT_EQ(s.Get<Platform::Engine::Text>("Canvas/Dialogs/Confirm/Container/Fit/Yes/Label").GetText(), "OK");
    s.Tap("Canvas/Dialogs/Confirm/Container/Fit/Yes");
    // The second tap comes two frames after the first, before the second allowed for closing has
    // passed, and must not run the action again: runs ends at 1.
    s.Tap("Canvas/Dialogs/Confirm/Container/Fit/Yes");
    s.Seconds(1);
    EXPECT_FALSE(s.Active("Canvas/Dialogs/Confirm"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s.Events().find("open_confirm"), std::string::npos) << "the confirm dialog reports nothing";
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs
