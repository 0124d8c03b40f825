#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/screen/DialSceneSupport.hpp"
#include "game/screen/tutorial/PointerComponent.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"

namespace DialTest {
namespace {

using Lantrove::GameSystem::Screens::Common::PointerComponent;
using Lantrove::GameSystem::Screens::Common::TutorialComponent;

// Pack 0 of the fixtures: level 0 CAB without the tutorial, 4 ABA and 5 CAB + BAD with it.
struct TutorialScene : DialScene {
    explicit TutorialScene(int level) {
        Build(level);
        Frames(2);
    }
    TutorialComponent& Tutorial() const { return *dial->Object().GetComponentInChildren<TutorialComponent>(true); }
    PointerComponent& Hand() const { return *Tutorial().Pointer(); }
    bool HandActive() const { return Hand().Object().ActiveInHierarchy(); }
    float HandAlpha() const {
        return Hand().Object().GetComponent<Lantrove::Theme::ImageSetColorFromPaletteComponent>()->AppliedColor().a;
    }
    Vector3 HandPosition() const { return Hand().Transform().Position(); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(TutorialTest, ATutorialLevelTracesItsFirstWordAfterAThreeSecondWait) {
    TutorialScene s(4);
    EXPECT_TRUE(s.Tutorial().IsRunning());
    EXPECT_TRUE(s.HandActive());
    s.Seconds(2.8f);
    EXPECT_FLOAT_EQ(s.HandAlpha(), 0);
    s.Seconds(0.3f);
    // At the first tile of ABA, fading in.
    const Vector3 first = s.Tile(u'A')->Transform().Position();
    EXPECT_LT(Vector3::Distance(s.HandPosition(), first), 0.05f);
    EXPECT_GT(s.HandAlpha(), 0);
    // Shown in 0.5 s, it travels towards B at 3 units a second.
    const Vector3 second = s.Tile(u'B')->Transform().Position();
    s.Seconds(0.5f + Vector3::Distance(first, second) / 3 * 0.5f);
    EXPECT_NEAR(s.HandAlpha(), 1, 1e-3f);
    EXPECT_GT(Vector3::Distance(s.HandPosition(), first), 0.3f * Vector3::Distance(first, second));
    EXPECT_LT(Vector3::Distance(s.HandPosition(), second), Vector3::Distance(first, second));
}

TEST(TutorialTest, TheTraceFollowsTheTilesWhenTheDialIsResizedAfterItStarted) {
    TutorialScene s(4);
    // An enclosing layout gives the dial its place a few frames late.
    s.dial->Object().Parent()->Transform().SetSizeDelta({500, 500});
    s.dial->Object().Parent()->Transform().SetAnchoredPosition({100, -300});
    s.Seconds(3.1f);
    EXPECT_LT(Vector3::Distance(s.HandPosition(), s.Tile(u'A')->Transform().Position()), 0.05f);
}

TEST(TutorialTest, ALevelWithoutTheFlagShowsNoPointer) {
    TutorialScene s(0);
    EXPECT_FALSE(s.Tutorial().IsRunning());
    EXPECT_FALSE(s.HandActive());
    s.Seconds(4);
    EXPECT_FALSE(s.HandActive());
}

TEST(TutorialTest, WhileThePlayerDragsTheTraceNeverShows) {
    TutorialScene s(5);
    auto *c = s.Tile(u'C'), *a = s.Tile(u'A'), *b = s.Tile(u'B'), *d = s.Tile(u'D');
    s.Press(s.ScreenOf(*c));
    float maxAlpha = 0;
    // A new tile every second, for eight seconds.
    const std::vector<Panel::LetterWordDialPanelComponent*> route{a, b, d, b, a, b, d, b};
    Panel::LetterWordDialPanelComponent* at = c;
    for (auto* next : route) {
        s.DragTo(s.ScreenOf(*at), s.ScreenOf(*next), 10);
        at = next;
        for (int f = 0; f < 50; ++f) {
            s.Frame();
            maxAlpha = std::max(maxAlpha, s.HandActive() ? s.HandAlpha() : 0.0f);
        }
    }
    EXPECT_FLOAT_EQ(maxAlpha, 0);
    s.Release(s.ScreenOf(*at));
    // The last game action restarted the wait; with no action after it, the trace comes back.
    s.Seconds(3.3f);
    EXPECT_GT(s.HandAlpha(), 0);
}

TEST(TutorialTest, AfterTheTracedWordIsFoundTheTraceMovesOnThenStops) {
    TutorialScene s(5);
    s.Seconds(3.1f);
    // CAB first: the hand starts on C.
    EXPECT_LT(Vector3::Distance(s.HandPosition(), s.Tile(u'C')->Transform().Position()), 0.05f);

    s.game->List().Words()[0]->Select();
    s.dial->ChangeWord(u"");  // any game action
    s.Seconds(3.1f);
    // BAD next: on B.
    EXPECT_LT(Vector3::Distance(s.HandPosition(), s.Tile(u'B')->Transform().Position()), 0.05f);

    s.game->List().Words()[1]->Select();
    s.dial->ChangeWord(u"");
    EXPECT_FALSE(s.Tutorial().IsRunning());
    EXPECT_FALSE(s.HandActive());
}

TEST(TutorialTest, GracefulStopLetsTheTapRoundFinishAndFastStopEndsItAtOnce) {
    TutorialScene s(0);
    auto& tutorial = s.Tutorial();
    tutorial.StartTutorialClick();
    EXPECT_TRUE(s.HandActive());
    const Vector3 still = s.HandPosition();
    s.Seconds(3.6f);  // shown, first tap under way
    EXPECT_GT(s.HandAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(s.Hand().Transform().LocalEulerAngles().z, PointerComponent::ClickAngle);
    tutorial.StopTutorial();
    EXPECT_TRUE(s.HandActive());
    s.Seconds(1.0f);
    EXPECT_TRUE(s.HandActive());  // the round (5 s) is not over yet
    s.Seconds(0.6f);
    EXPECT_FALSE(s.HandActive());
    EXPECT_FALSE(tutorial.IsRunning());
    // The tap never moves the hand.
    EXPECT_EQ(s.HandPosition(), still);
    // A stopped tutorial stays stopped: no new round.
    s.Seconds(6);
    EXPECT_FALSE(s.HandActive());

    tutorial.StartTutorialClick();
    s.Seconds(3.6f);
    tutorial.FastStopTutorial();
    EXPECT_FALSE(s.HandActive());
    EXPECT_FALSE(tutorial.IsRunning());
}

TEST(TutorialTest, StartingATapWhileATraceLoopsReplacesItAtOnceFromTheWait) {
    TutorialScene s(4);
    s.Seconds(3.4f);  // the trace is showing
    ASSERT_GT(s.HandAlpha(), 0);
    s.Tutorial().StartTutorialClick();
    EXPECT_TRUE(s.Tutorial().IsRunning());
    EXPECT_TRUE(s.HandActive());
    EXPECT_FLOAT_EQ(s.HandAlpha(), 0);
    s.Seconds(2.8f);
    EXPECT_FLOAT_EQ(s.HandAlpha(), 0);
    s.Seconds(0.8f);
    EXPECT_GT(s.HandAlpha(), 0);
    EXPECT_FLOAT_EQ(s.Hand().Transform().LocalEulerAngles().z, PointerComponent::ClickAngle);
    // And a trace replaces the tap the same way; none stops it.
    s.Tutorial().StartTutorialPath(std::nullopt);
    EXPECT_FALSE(s.Tutorial().IsRunning());
    EXPECT_FALSE(s.HandActive());
}

}  // namespace
}  // namespace DialTest
