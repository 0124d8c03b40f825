// The pack completion dialog in the real game scene, headless: the pack badge's step for an
// ordinary level, the last level of a pack, of the last pack and of an endless pack's loop; the
// play button's level; the gift meter's step; the interstitial step; the video bonus that shows
// only when due and grants its hints only when the video pays out; the home and play buttons.
#include "game/GameTestSupport.hpp"
#include "game/core/GameConfigAsset.hpp"
#include "game/dialogs/DialogsSceneSupport.hpp"
#include "game/dialogs/complete/BadgeContainerPackCompleteLevelComponent.hpp"
#include "game/dialogs/complete/FillProgressbarGiftCompleteComponent.hpp"
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"
#include "game/dialogs/complete/ProgressbarCompleteLevelComponent.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogController.hpp"
#include "game/dialogs/complete/VideoBonusCompleteLevelComponent.hpp"
#include "game/level/GameController.hpp"
#include "game/online/PlaceInterstitial.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Text.hpp"

#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/focus/IFocusable.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {
namespace {

using namespace Platform::Engine;
using DialogsTest::GameScene;
using Screens::Game::GameMode;
using Theme::ColorPaletteType;

// Both paths are matched by node name in the running scene, so a renamed node shows up as a
// failing test and not as a build error. Content is built from Root, and constants in one source
// file are initialised in the order they are written, so Root has to stay first.
const std::string Root = "Canvas/Dialogs/SimpleCompleteLevel";
const std::string Content = Root + "/Content";

// Each accessor looks its component up again when it is called, so a test reads the current state
// without holding references across frames.
struct PackScene : GameScene {
    using GameScene::GameScene;

    SimpleCompleteLevelDialogController& Dialog() { return Get<SimpleCompleteLevelDialogController>(Root); }
    ProgressbarCompleteLevelComponent& Bar() { return Get<ProgressbarCompleteLevelComponent>(Content + "/Badge/Bar"); }
    IconCompleteLevelComponent& Icon() { return Get<IconCompleteLevelComponent>(Content + "/Badge/IconArea/Icon"); }
    // Returns the locale key and not the translated text, so the expectations do not depend on the
    // language the scene runs in.
    std::string PackTitle() { return Get<Localization::LocaleText>(Content + "/Badge/PackTitle").Key(); }
    OpenGameScreenByClickComponent& Play() { return Get<OpenGameScreenByClickComponent>(Content + "/Buttons/Play"); }
    float Alpha(const std::string& path) { return Get<CanvasGroup>(path).Alpha(); }

    // Opens the dialog the way the game screen does once the level is recorded.
    void Open(std::int32_t pack, std::int32_t level, bool withGift) {
        Opener().OpenSimpleCompleteLevel(nullptr, pack, level, withGift);
        // Two frames are enough for the dialog to count as shown, while the badge still has its
        // old state. Tests read the values from before the step right after Open, and the final
        // ones after Seconds(6).
        Frames(2);
    }
};

struct StepCase {
    const char* name;
    // Pack and level count from 0, so level 39 is the fortieth and last of a pack of 40.
    std::int32_t pack;
    std::int32_t level;
    // The finished level is not in the bar yet when the dialog opens: index 8 starts at 8/40 = 0.2
    // and steps to 9/40 = 0.225.
    float fillBefore;
    float fillAfter;
    const char* titleAfter;  // the pack name's key once the sequence has played
    const char* iconAfter;   // the icon shown then
    bool completeColor;      // the icon stays in the complete colour (nothing follows the last pack)
    bool playShown;
    std::int32_t playPack;  // the level the play button opens
    std::int32_t playLevel;
    const char* playLabel;
};

TEST(SimpleCompleteLevelDialogTest, ThePackBadgeStepsAndThePlayButtonOffersTheNextLevel) {
    // In the endless pack index 79 is 40 + 39, the last place of the second round, so the bar goes
    // from 39/40 to full as in an ordinary pack. The pack itself does not change: the title stays
    // PACK[20] and the play button goes on to index 80. Row two does change packs, from pack 2,
    // level 39 to pack 3, level 0.
    const StepCase cases[] = {
            {"level 8 of 40", 0, 8, 8 / 40.0f, 9 / 40.0f, "PACK[0]", "art/packs/pack_0.svg", false, true, 0, 9,
             "COMPLETE.NEXT_LEVEL"},
            {"the last level of pack 2", 2, 39, 39 / 40.0f, 1.0f, "PACK[3]", "art/packs/pack_3.svg", false, true, 3, 0,
             "COMPLETE.NEXT_PACK"},
            {"index 79 of the endless pack", 20, 79, 39 / 40.0f, 1.0f, "PACK[20]", "art/packs/pack_20.svg", true, true,
             20, 80, "COMPLETE.NEXT_LEVEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps the recorded ad placements apart; the count of two below
        // is for a single opening.
        PackScene s;
        s.Open(c.pack, c.level, false);
        ASSERT_TRUE(s.Dialog().Shown());
        EXPECT_FALSE(s.Dialog().SimpleDialog());
        EXPECT_NEAR(s.Bar().Fill(), c.fillBefore, 1e-4f);
        // The title first names the finished pack even where another follows: in row two it is
        // PACK[2] here and PACK[3] after the sequence.
        EXPECT_EQ(s.PackTitle(), "PACK[" + std::to_string(c.pack) + "]");
        s.Seconds(6);
        EXPECT_NEAR(s.Bar().Fill(), c.fillAfter, 1e-4f);
        EXPECT_EQ(s.PackTitle(), c.titleAfter);
        EXPECT_EQ(s.Icon().Sprite(), c.iconAfter);
        // Back in the simple colour after a punch or the turn into the next pack.
        EXPECT_EQ(s.Icon().Color(), c.completeColor ? s.Icon()._completeColor : s.Icon()._simpleColor);
        EXPECT_EQ(s.Active(Content + "/Buttons/Play"), c.playShown);
        EXPECT_EQ(s.Play().Mode(), GameMode::Pack);
        EXPECT_EQ(s.Play().Param1(), c.playPack);
        EXPECT_EQ(s.Play().Param2(), c.playLevel);
        EXPECT_EQ(s.Get<Localization::LocaleText>(Content + "/Buttons/Play/Label").Key(), c.playLabel);
        EXPECT_NEAR(s.Alpha(Content + "/Buttons"), 1.0f, 1e-4f);
        EXPECT_NEAR(s.Alpha(Content + "/Buttons/Home"), 1.0f, 1e-4f);
        EXPECT_NEAR(s.Alpha(Content + "/Gift"), 0.0f, 1e-4f) << "no gift container without a gift";
        // No gift to open: the inner interstitial's placement was asked for.
        ASSERT_EQ(s.ads->interstitialPlaces.size(), 2u);
        // The order counts: the placement for the finished level comes before the dialog's inner
        // one. The size check above is fatal, so both indexes exist here.
        EXPECT_EQ(s.ads->interstitialPlaces[0],
                  static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartAfterCompletePackLevel));
        EXPECT_EQ(s.ads->interstitialPlaces[1],
                  static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartInnerCompletePackLevelDialog));
    }
}

TEST(SimpleCompleteLevelDialogTest, TheEndlessPacksLoopNumberCountsTheLoopJustClosed) {
    PackScene s;
    // With 40 levels to a round, 79 / 40 is 1 in whole numbers and 80 / 40 is 2, which matches the
    // loop number before and after the sequence.
    s.Open(20, 79, false);
    auto& badge = s.Get<BadgeContainerPackCompleteLevelComponent>(Content + "/Badge");
    ASSERT_TRUE(badge.Infinity());
    EXPECT_TRUE(badge.LastLevel());
    EXPECT_TRUE(s.Active(Content + "/Badge/Loop"));
    EXPECT_EQ(badge.loopNumber->GetText(), "1");
    s.Seconds(6);
    EXPECT_EQ(badge.loopNumber->GetText(), "2");

    // The counterpart: an ordinary pack must not show the loop number's node.
    PackScene ordinary;
    ordinary.Open(0, 3, false);
    EXPECT_FALSE(ordinary.Active(Content + "/Badge/Loop"));
}

TEST(SimpleCompleteLevelDialogTest, TheLastLevelOfTheLastOrdinaryPackHidesThePlayButton) {
    PackScene s;
    // A configuration whose last pack is an ordinary one: the shipped list without its endless pack.
    auto& config = const_cast<GameConfigAsset&>(*s.Env().GameConfig());
    // Pack 20 is dropped, which leaves pack 19 as the last. This has to happen before Open, so
    // that the dialog works out what follows from the shortened list.
    config.packs.pop_back();
    s.Open(19, 39, false);
    s.Seconds(6);
    EXPECT_FALSE(s.Active(Content + "/Buttons/Play"));
    EXPECT_TRUE(s.Active(Content + "/Buttons/Home"));
    // The icon turned and stayed in the complete colour, the name unchanged.
    EXPECT_EQ(s.Icon().Color(), s.Icon()._completeColor);
    EXPECT_EQ(s.PackTitle(), "PACK[19]");
}

TEST(SimpleCompleteLevelDialogTest, TheGiftMeterStepsByTheLevelAlreadyCounted) {
    // The stored count of 3 already includes the level just finished, so the meter starts one
    // lower, at 2/8 = 0.25, and steps to 3/8 = 0.375.
    PackScene s(std::map<std::string, std::string>{{"gift", R"({"current":3,"max":8})"}});
    s.Open(1, 2, true);
    auto& bar = s.Get<FillProgressbarGiftCompleteComponent>(Content + "/Gift/Track/Bar");
    EXPECT_NEAR(bar.Shown(), 2 / 8.0f, 1e-4f);
    s.Seconds(6);
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_NEAR(bar.Shown(), 3 / 8.0f, 1e-4f);
    EXPECT_NEAR(s.Alpha(Content + "/Gift"), 1.0f, 1e-4f);
    // Whatever the icon's scale does during the sequence, it has to end at its natural size.
    EXPECT_NEAR(s.Find(Content + "/Gift/IconArea/Icon").Transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(s.ads->interstitialPlaces.back(),
              static_cast<std::int32_t>(Environment::Ads::PlaceInterstitial::StartInnerCompletePackLevelDialog));
}

// Four levels done this session, none of its hints spent, no video watched: the bonus is due.
void MakeBonusDue(PackScene& s) {
    // Writes to the session's statistics directly, with no level played. Call it before the dialog
    // opens, so that the count is in place when the bonus is decided.
    for (int i = 0; i < 4; ++i) {
        s.Player().Stat().AddCompletedLevel(GameMode::Pack);
    }
}

TEST(SimpleCompleteLevelDialogTest, TheVideoBonusShowsOnlyWhenDueAndWithAVideo) {
    struct Case {
        const char* name;
        bool due;
        bool loaded;
        bool shown;
    };
    // Each of the last two rows takes away one condition, so a bonus that ignored either of them
    // would fail here.
    const Case cases[] = {{"due, loaded", true, true, true},
                          {"due, no video", true, false, false},
                          {"three levels this session", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackScene s;
        // Set before Open, so the answer is ready whenever the dialog asks for a video.
        s.ads->loaded = c.loaded;
        if (c.due) {
            MakeBonusDue(s);
        } else {
            // Three is one short of the four that MakeBonusDue adds. A video is loaded in this
            // row, so the count alone keeps the bonus away.
            for (int i = 0; i < 3; ++i) {
                s.Player().Stat().AddCompletedLevel(GameMode::Pack);
            }
        }
        s.Open(0, 4, false);
        s.Seconds(6);
        auto& bonus = s.Get<VideoBonusCompleteLevelComponent>(Content + "/VideoBonus");
        EXPECT_EQ(bonus.Shown(), c.shown);
        EXPECT_NEAR(s.Alpha(Content + "/VideoBonus/Button"), c.shown ? 1.0f : 0.0f, 1e-4f);
    }
}

TEST(SimpleCompleteLevelDialogTest, AVideoThatNeverPaysOutGrantsNothingAndTheBonusIsUsedOnce) {
    PackScene s;
    s.ads->loaded = true;
    // The video can be started but gives no reward, which separates watching it from earning the
    // hints.
    s.ads->pays = false;
    MakeBonusDue(s);
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.Open(0, 4, false);
    s.Seconds(6);
    s.Tap(Content + "/VideoBonus/Button");
    // The second tap must do nothing: two taps, one rewarded request below.
    s.Tap(Content + "/VideoBonus/Button");
    // Leaves time for a late grant to appear before the counts are compared.
    s.Seconds(3);
    ASSERT_EQ(s.ads->rewardedPlaces.size(), 1u);
    EXPECT_EQ(s.ads->rewardedPlaces[0], "pack_level_complete_bonus_button");
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints);
    EXPECT_EQ(s.Player().Stat().CountReceivedHints(), 0);
    EXPECT_EQ(s.Events().find(R"("event":"get_hint")"), std::string::npos) << s.Events();
}

TEST(SimpleCompleteLevelDialogTest, AVideoThatPaysOutGrantsTwoHintsIntoThePanel) {
    PackScene s;
    s.ads->loaded = true;
    s.ads->pays = true;
    MakeBonusDue(s);
    const auto hints = s.Player().Hints().CountSimpleHints();
    s.Open(0, 4, false);
    s.Seconds(6);
    s.Tap(Content + "/VideoBonus/Button");
    // Read part of the way through, while the panel is up; the wide tolerance allows for a fade
    // that has not quite ended. Four seconds later the panel must be gone again.
    s.Frames(30);
    EXPECT_NEAR(s.Alpha(Content + "/HintPanel"), 1.0f, 0.05f);
    s.Seconds(4);
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), hints + 2);
    // The panel's counter is checked as well as the stored number, since the two could drift apart
    // while the hints arrive.
    EXPECT_EQ(s.Get<Screens::Game::Components::Buttons::Hint::CountHintsComponent>(Content + "/HintPanel/Counter")
                      .ShownCount(),
              hints + 2);
    // One event is expected per hint, not one per video. The match is on raw text, so it also
    // fixes the order of the parameters.
    EXPECT_EQ(s.Count(s.Events(),
                      R"("event":"get_hint","params":{"source":"video","place":"pack_level_complete_bonus_button"})"),
              2)
            << s.Events();
    EXPECT_NEAR(s.Alpha(Content + "/HintPanel"), 0.0f, 1e-4f);
    EXPECT_NEAR(s.Alpha(Content + "/VideoBonus/Button"), 0.0f, 1e-4f);
}

TEST(SimpleCompleteLevelDialogTest, HomeLeavesForTheLevelListAndPlayOpensTheNextLevel) {
    {
        // The inner block ends this scene before the next one is built.
        PackScene s;
        s.Open(0, 8, false);
        s.Seconds(6);
        s.Tap(Content + "/Buttons/Home");
        s.Seconds(1.5f);
        EXPECT_TRUE(s.Active("Canvas/Screens/SelectLevel"));
        EXPECT_FALSE(s.Active(Root));
    }
    // The dialog is opened without a level being played, so the store is given the progress that
    // finishing level 8 would leave: nine levels done, index 9 next.
    PackScene s(std::map<std::string, std::string>{{"packs_progress", R"({"0":9})"}});
    s.Open(0, 8, false);
    s.Seconds(6);
    s.Tap(Content + "/Buttons/Play");
    s.Seconds(1.5f);
    EXPECT_FALSE(s.Active(Root));
    ASSERT_TRUE(s.Active("Canvas/Screens/Game"));
    auto& game = s.Get<Screens::Game::GameController>("Canvas/Screens/Game");
    EXPECT_EQ(game.Mode(), GameMode::Pack);
    EXPECT_EQ(game.Param1(), 0);
    EXPECT_EQ(game.Param2(), 9);
}

TEST(SimpleCompleteLevelDialogTest, EnterPlaysOnOnceTheButtonsShow) {
    PackScene s(std::map<std::string, std::string>{{"packs_progress", R"({"0":9})"}});
    s.Open(0, 8, false);
    // Before the buttons have appeared Enter does nothing.
    s.Seconds(0.5f);
    s.app.GetInput().PressKey(Platform::Engine::Key::Enter);
    s.Seconds(0.5f);
    EXPECT_TRUE(s.Active(Root));
    s.Seconds(5);
    s.app.GetInput().PressKey(Platform::Engine::Key::Enter);
    s.Seconds(1.5f);
    EXPECT_FALSE(s.Active(Root));
    ASSERT_TRUE(s.Active("Canvas/Screens/Game"));
    EXPECT_EQ(s.Get<Screens::Game::GameController>("Canvas/Screens/Game").Param2(), 9);
}

// The gift dialog is drawn over the completion dialog: while it is shown, Enter is not the
// completion dialog's.
TEST(SimpleCompleteLevelDialogTest, EnterWaitsWhileTheGiftIsShownOverTheDialog) {
    PackScene s(std::map<std::string, std::string>{{"packs_progress", R"({"0":9})"}});
    s.Open(0, 8, false);
    s.Seconds(5);
    s.Opener().OpenGettingGift(nullptr);
    s.Seconds(1);
    ASSERT_TRUE(s.Active("Canvas/Dialogs/GettingGift"));
    s.app.GetInput().PressKey(Platform::Engine::Key::Enter);
    s.Seconds(1.5f);
    EXPECT_TRUE(s.Active(Root));
}

// The dialog's focus starts on "Next level": a player who came by the keyboard (typed the last
// word) finds the ring there once the buttons show; one who came by the pointer sees no ring,
// and the first Tab puts it there.
TEST(SimpleCompleteLevelDialogTest, TheFocusStartsOnNextLevelWithTheRingForAKeyboardPlayer) {
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "pointer");
        PackScene s(std::map<std::string, std::string>{{"packs_progress", R"({"0":9})"}});
        auto& navigator = s.Get<Tindrel::GameSystem::FocusNavigatorComponent>("Canvas");
        if (keyboard) {
            s.app.GetInput().AddText("a");
        } else {
            s.app.QueuePointerDown({5, 5});
            s.Frames(1);
            s.app.QueuePointerUp({5, 5});
        }
        s.Frames(1);
        s.Open(0, 8, false);
        s.Seconds(6);
        const std::string play = Root + "/Content/Buttons/Play/Image";
        EXPECT_EQ(navigator.RingShown(), keyboard);
        if (!keyboard) {
            s.app.GetInput().PressKey(Platform::Engine::Key::Tab);
            s.Frames(1);
            EXPECT_TRUE(navigator.RingShown());
        }
        ASSERT_NE(navigator.Focused(), nullptr);
        EXPECT_EQ(navigator.Focused()->FocusTarget().Path(), play);
    }
}

}  // namespace
}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
