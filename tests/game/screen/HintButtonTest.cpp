// The hint button and its two-stage counter on a headless game screen: what the number shows,
// spending and granting hints, the rewarded video for a player without hints, the tutorial
// decision.
#include "game/screen/ControlsSceneSupport.hpp"

#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/tutorial/TutorialBuilder.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Lantrove::GameSystem::Screens::Game::Components;
using Buttons::Hint::CountHintsComponent;
using Buttons::Hint::HintGameButtonComponent;
using ControlsTest::ControlsScene;

// Builds the stored hints record as JSON. The "simple" count may go below zero while "cv_simple"
// is held at zero, so -2 gives {"simple":-2,"cv_simple":0}.
std::string HintsRecord(int count) {
    return R"({"simple":)" + std::to_string(count) + R"(,"cv_simple":)" + std::to_string(std::max(count, 0)) + "}";
}

// One player, one button and one counter, ready to click once the constructor returns. The video
// flag is a plain assignment that fires no signal, so it has to be set before Reshow for the
// counter's first text to take it into account.
struct HintButtonScene {
    ControlsScene s;
    HintGameButtonComponent* button = nullptr;
    // The counter has two stages: RawCount follows the store at once, while ShownCount and the
    // text follow at the punch's low point. HasHints needs both above zero: it is false at raw 1,
    // shown 0 after a grant and at raw 0, shown 1 after a spend.
    CountHintsComponent* count = nullptr;

    HintButtonScene(int hints, bool human, bool videoLoaded = false, bool showAd = true)
            : s({{"hints", HintsRecord(hints)}, {"common", human ? R"({"human":1})" : R"({"human":0})"}}) {
        s.Build([&](Platform::Engine::GameObject& screen) {
            button = &BuildHintButton(screen);
            count = button->Object().GetComponentInChildren<CountHintsComponent>();
            // Set while the screen is being built, so the value is in place before the first
            // Reshow and frame.
            count->showAd = showAd;
        });
        s.ConnectSignals();
        s.ads->loaded = videoLoaded;
        s.Reshow();
        s.Frame();
    }
    // Reads the text on the "Count" child, which is what the player sees. During a punch it still
    // holds the old number, so it can differ from RawCount.
    std::string Shown() const {
        return count->Object().Find("Count")->GetComponent<Platform::Engine::Text>()->GetText();
    }
    // The count in the player's hint model. The scene's own Stored(name), used further down,
    // returns the text of a saved record instead.
    int Stored() { return s.Player().Hints().CountSimpleHints(); }
};

struct CounterTextCase {
    int hints;
    bool showAd;
    bool human;
    bool loaded;
    const char* shown;
};

TEST(HintCounterTest, ShowsTheCountOrAdOrZeroNeverANegativeNumber) {
    // "Ad" needs a count of zero or less together with all three flags; the rows with 0 hints
    // switch off one flag at a time and get "0". With hints left the flags don't matter, and a
    // count of -2 behaves as 0.
    const CounterTextCase cases[] = {
            {3, true, true, true, "3"},    {1, false, false, false, "1"}, {0, true, true, true, "Ad"},
            {0, true, true, false, "0"},   {0, false, true, true, "0"},   {0, true, false, true, "0"},
            {-2, true, false, false, "0"}, {-2, true, true, true, "Ad"},
    };
    for (const auto& c : cases) {
        HintButtonScene scene(c.hints, c.human, c.loaded, c.showAd);
        SCOPED_TRACE(std::to_string(c.hints) + " showAd " + std::to_string(c.showAd) + " human " +
                     std::to_string(c.human) + " loaded " + std::to_string(c.loaded));
        EXPECT_EQ(scene.Shown(), c.shown);
        EXPECT_EQ(scene.count->HasHints(), c.hints > 0);
    }
}

TEST(HintCounterTest, VideoAvailabilityAndThePersonFlagRefreshTheEmptyCounter) {
    HintButtonScene scene(0, false, false);
    EXPECT_EQ(scene.Shown(), "0");
    scene.s.ads->loaded = true;
    // The changed flag is announced by this signal. The text stays "0" because the person flag is
    // still missing; once that is set, "Ad" appears without a second video signal, since the
    // loaded flag is still true.
    scene.s.env->Events()->Fire(Tindrel::Environment::StatusVideoUpdateSignal{});
    EXPECT_EQ(scene.Shown(), "0");            // not marked as a person yet
    scene.s.Player().Common().SetNotCylon();  // fires the person flag's signal
    EXPECT_EQ(scene.Shown(), "Ad");
    scene.s.ads->loaded = false;
    scene.s.env->Events()->Fire(Tindrel::Environment::StatusVideoUpdateSignal{});
    EXPECT_EQ(scene.Shown(), "0");
}

TEST(HintButtonTest, WithoutHintsOrVideoAClickDoesNothing) {
    HintButtonScene scene(0, true, false);
    scene.button->Click();
    // A full second gives any delayed effect of the click time to show before the checks.
    scene.s.Run(1.0f);
    EXPECT_TRUE(scene.s.splash->asked.empty());
    EXPECT_EQ(scene.Stored(), 0);
    EXPECT_EQ(scene.Shown(), "0");
    EXPECT_TRUE(scene.s.data.analytics.events.empty());
}

// The click only asks for a video under the "hint_button" name; the hint, the statistic and the
// analytics event all wait for PayOut, which stands for the watched video.
TEST(HintButtonTest, WithoutHintsAClickAsksForAVideoThatGrantsOneHintOnlyWhenItPaysOut) {
    HintButtonScene scene(0, true, true);
    ASSERT_EQ(scene.Shown(), "Ad");
    scene.button->Click();
    ASSERT_EQ(scene.s.splash->asked, std::vector<std::string>{"hint_button"});
    scene.s.Run(0.5f);
    EXPECT_EQ(scene.Stored(), 0);  // nothing before the reward
    EXPECT_EQ(scene.s.Player().Stat().CountReceivedHints(), 0);

    ASSERT_TRUE(scene.s.splash->PayOut());
    // Granted and saved at once; the number follows at the punch's low point (0.1 s of 0.5 s).
    EXPECT_EQ(scene.Stored(), 1);
    EXPECT_NE(scene.s.Stored("hints").find(R"("simple":1)"), std::string::npos) << scene.s.Stored("hints");
    EXPECT_EQ(scene.s.Player().Stat().CountReceivedHints(), 1);
    EXPECT_NE(scene.s.Stored("stat").find(R"("count_received_hints":1)"), std::string::npos) << scene.s.Stored("stat");
    EXPECT_EQ(scene.s.data.analytics.events, std::vector<std::string>{"get_hint"});
    // No frame has run since the payout, so this catches the two stages apart: raw is 1 while the
    // shown stage is still 0.
    EXPECT_EQ(scene.count->RawCount(), 1);
    EXPECT_FALSE(scene.count->HasHints());  // not shown yet
    // 0.15 s is past the low point at 0.1 s but well inside the 0.5 s punch, so the hint becomes
    // usable before the animation is over.
    scene.s.Run(0.15f);
    EXPECT_EQ(scene.Shown(), "1");
    EXPECT_TRUE(scene.count->HasHints());
    scene.s.Run(0.5f);
    EXPECT_EQ(scene.Stored(), 1);  // granted once, not again by the record's own signal
    EXPECT_EQ(scene.count->ShownCount(), 1);
}

TEST(HintButtonTest, AVideoThatPaysOutAfterTheButtonIsGoneGrantsNothingAndTouchesNothing) {
    HintButtonScene scene(0, true, true);
    scene.button->Click();
    ASSERT_EQ(scene.s.splash->asked.size(), 1u);
    scene.button->Object().Destroy();
    // The scene steps once without the button before the reward arrives. PayOut still returns
    // true, so the reward is delivered and it is the button's side that must ignore it.
    scene.s.Frame();
    EXPECT_TRUE(scene.s.splash->PayOut());
    scene.s.Run(0.5f);
    EXPECT_EQ(scene.Stored(), 0);
    EXPECT_EQ(scene.s.Player().Stat().CountReceivedHints(), 0);
    EXPECT_TRUE(scene.s.data.analytics.events.empty());
}

TEST(HintButtonTest, AHintOnItsWayOutCannotBeTakenTwice) {
    HintButtonScene scene(1, true, false);
    ASSERT_TRUE(scene.count->HasHints());
    // The first tap: the game controller takes the hint through the button.
    scene.button->AnimationSubHint(0.5f);
    // AnimationSubHint is more than an animation: it counts the use and lowers the stored hints at
    // once, before a single frame has run.
    EXPECT_EQ(scene.button->Used(), 1);
    EXPECT_EQ(scene.Stored(), 0);
    EXPECT_FALSE(scene.count->HasHints());  // the raw stage is 0 already
    EXPECT_EQ(scene.Shown(), "1");          // the number still shows it
    // The second tap, a frame later, finds no hint (and no video): nothing is taken.
    scene.s.Frame();
    // With HasHints false and no video loaded this click has nothing to take or ask for. If it
    // looked at the shown number, still 1, the same hint would be spent twice.
    scene.button->Click();
    scene.s.Run(0.2f);
    EXPECT_EQ(scene.Stored(), 0);
    EXPECT_EQ(scene.count->RawCount(), 0);
    EXPECT_EQ(scene.Shown(), "0");
    scene.s.Run(0.5f);
    EXPECT_EQ(scene.count->ShownCount(), 0);
    EXPECT_NE(scene.s.Stored("hints").find(R"("simple":0)"), std::string::npos) << scene.s.Stored("hints");
}

TEST(HintCounterTest, HintsGrantedElsewhereAreCaughtUpWithAPunch) {
    HintButtonScene scene(5, true);
    // The grant goes past the button and straight to the player's hints. The raw stage jumps from
    // 5 to 7 at once, and a single punch covers both hints.
    scene.s.Player().Hints().AddSimpleHints(2);  // the gift dialog, say
    EXPECT_EQ(scene.count->RawCount(), 7);
    EXPECT_EQ(scene.Shown(), "5");
    scene.s.Run(0.05f);
    EXPECT_LT(scene.count->Transform().LocalScale().x, 1.0f);  // shrinking towards the low point
    scene.s.Run(0.1f);
    EXPECT_EQ(scene.Shown(), "7");
    scene.s.Run(0.5f);
    EXPECT_FLOAT_EQ(scene.count->Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(scene.Stored(), 7);
}

TEST(HintCounterTest, ReshowingCompletesTheRunningPunchAndReadsTheStore) {
    HintButtonScene scene(4, true);
    // No frame runs between this call and Reshow, so the punch is interrupted at its very start.
    // Reshow has to settle both stages on 5 and restore the scale; adding the hint again would
    // give 6.
    scene.count->AnimationAddHint(0.5f);
    EXPECT_EQ(scene.Stored(), 5);
    scene.s.Reshow();
    EXPECT_EQ(scene.count->RawCount(), 5);
    EXPECT_EQ(scene.count->ShownCount(), 5);
    EXPECT_EQ(scene.Shown(), "5");
    EXPECT_FLOAT_EQ(scene.count->Transform().LocalScale().x, 1.0f);
}

struct TutorialCase {
    int hints;
    int spentBefore;
    bool usedHere;
    bool expected;
};

TEST(HintButtonTest, TheTutorialTapIsForAPlayerWithHintsWhoNeverSpentOne) {
    // The first row meets every condition and each later row breaks one: no hints, a hint spent
    // earlier, a hint taken through this button.
    const TutorialCase cases[] = {
            {3, 0, false, true},
            {0, 0, false, false},
            {3, 1, false, false},
            {3, 0, true, false},
    };
    for (const auto& c : cases) {
        HintButtonScene scene(c.hints, true);
        for (int i = 0; i < c.spentBefore; ++i) {
            scene.s.Player().Stat().AddSpentHints();
        }
        if (c.usedHere) {
            scene.button->AnimationSubHint(0.5f);
            // 0.6 s outlasts the 0.5 s punch, so both stages have settled at 2. The refusal
            // therefore comes from the use and not from an empty counter.
            scene.s.Run(0.6f);
        }
        SCOPED_TRACE(std::to_string(c.hints) + " " + std::to_string(c.spentBefore) + " " + std::to_string(c.usedHere));
        EXPECT_EQ(scene.button->NeedTutorialClick(), c.expected);
    }
}

}  // namespace

namespace {

// A level opened in pack mode with the hint button and the tutorial pointer on it. The pointer is
// handed to the button before Reshow, after which the tests expect the hand to be running or not.
struct TutorialScene {
    ControlsScene s;
    HintGameButtonComponent* button = nullptr;
    Lantrove::GameSystem::Screens::Common::TutorialComponent* tutorial = nullptr;

    TutorialScene(int hints, int level) : s({{"hints", HintsRecord(hints)}}) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a
        // constructor.
        EXPECT_TRUE(s.OpenLevel(Lantrove::GameSystem::Screens::Game::GameMode::Pack, 0, level));
        s.Build([&](Platform::Engine::GameObject& screen) {
            button = &BuildHintButton(screen);
            tutorial = &Lantrove::GameSystem::Screens::Common::BuildTutorialPointer(screen);
            button->SetTutorial(tutorial);
        });
        s.ConnectSignals();
        s.Reshow();
        s.Frame();
    }
};

TEST(HintButtonTest, TheTutorialHandTapsOnTheButtonUntilTheFirstHintIsSpent) {
    TutorialScene scene(3, 1);  // level 1 has no dial tutorial
    EXPECT_TRUE(scene.tutorial->IsRunning());
    // The player takes a hint through the button: at the next action the hand goes.
    scene.button->AnimationSubHint(0.5f);
    // The test records the spent hint itself. Two hints remain, so it is the spending and not a
    // lack of hints that ends the tutorial.
    scene.s.Player().Stat().AddSpentHints();
    scene.s.FireGameAction();
    scene.s.Run(5.5f);  // the round in progress (3 s wait, show, two taps, hide: 5 s) finishes first
    EXPECT_FALSE(scene.tutorial->IsRunning());
    scene.s.Reshow();  // the next level: the player has spent a hint
    EXPECT_FALSE(scene.tutorial->IsRunning());
}

TEST(HintButtonTest, NoTapOnLevelsWithTheDialTutorialOrWithoutHints) {
    // Each scene fails a single condition: this one has hints but the wrong level, the second has
    // the right level but no hints.
    TutorialScene withDialTutorial(3, 0);  // level 0 carries the tutorial flag
    EXPECT_FALSE(withDialTutorial.tutorial->IsRunning());
    TutorialScene withoutHints(0, 1);
    EXPECT_FALSE(withoutHints.tutorial->IsRunning());
}

}  // namespace
