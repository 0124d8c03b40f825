// The forwarding buttons, the title badge and the hide animations on a headless game screen.
#include "game/screen/ControlsSceneSupport.hpp"

#include "game/data/CalendarHelper.hpp"
#include "game/screen/badge/BadgeContainerGameComponent.hpp"
#include "game/screen/badge/IconBadgeGameComponent.hpp"
#include "game/screen/badge/ProgressBadgeGameComponent.hpp"
#include "game/screen/badge/TitleBadgeGameComponent.hpp"
#include "framework/animations/ShowHideAnimation.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/controls/DebugCheatGameButtonComponent.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/controls/ShuffleGameButtonComponent.hpp"
#include "game/screen/controls/VideoHintComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/hide/MoveYHideAnimationGameComponent.hpp"
#include "game/screen/hide/ScaleHideAnimationGameComponent.hpp"
#include "game/screen/tutorial/PointerComponent.hpp"
#include "game/screen/tutorial/TutorialComponent.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include "framework/ui/RoundedShape.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Lantrove::GameSystem::Screens::Game::Components;
using ControlsTest::ControlsScene;
using Lantrove::GameSystem::Screens::Game::GameMode;
using Platform::Engine::GameObject;

TEST(GameButtonsTest, TapsReachTheControllerThroughTheButtons) {
    ControlsScene s;
    GameObject* shuffle = nullptr;
    GameObject* cheat = nullptr;
    s.Build([&](GameObject& screen) {
        shuffle = &BuildShuffleButton(screen).Object();
        // Both buttons share one parent, so they are moved 600 units apart and a tap lands on one
        // of them.
        shuffle->Transform().SetAnchoredPosition({-300, -700});
        cheat = &BuildDebugCheatButton(screen).Object();
        cheat->Transform().SetAnchoredPosition({300, -700});
    });
    s.ConnectSignals();
    s.Frame();
    // Two shuffle taps in a row both count, unlike the hint button in the next test.
    s.Tap(*shuffle);
    s.Tap(*shuffle);
    s.Tap(*cheat);
    EXPECT_EQ(s.controller->shuffles, 2);
    EXPECT_EQ(s.controller->cheats, 1);
    EXPECT_EQ(s.controller->hints, 0);
}

TEST(GameButtonsTest, TwoQuickTapsOnTheHintButtonWithOneHintTakeOneHint) {
    // The player starts with a single simple hint, so a second one taken by mistake would show in
    // the counts below.
    ControlsScene s({{std::string("hints"), std::string(R"({"simple":1,"cv_simple":1})")}});
    Buttons::Hint::HintGameButtonComponent* hint = nullptr;
    s.Build([&](GameObject& screen) { hint = &BuildHintButton(screen); });
    s.ConnectSignals();
    s.Reshow();
    s.Frame();
    // As the controller does: the hint goes out through the button's animation.
    s.controller->onHint = [&] { hint->AnimationSubHint(0.5f); };
    // No time is run between the two taps, so the second arrives before the half-second animation
    // of the first has been played out. The full second run afterwards is long enough for it to
    // finish.
    s.Tap(hint->Object());
    s.Tap(hint->Object());
    s.Run(1.0f);
    // The second tap is stopped before it reaches the controller. The stored count, the number on
    // the button and the button's own tally must then agree on one hint taken.
    EXPECT_EQ(s.controller->hints, 1);
    EXPECT_EQ(s.Player().Hints().CountSimpleHints(), 0);
    EXPECT_EQ(hint->CountHints().ShownText(), "0");
    EXPECT_EQ(hint->Used(), 1);
}

// A scene with just the title badge. Open a level before Build, which ends by showing the screen
// again and running a frame; after that, a change of level needs another Reshow. The badge pointer
// is null until Build has run, so Icon, Title and Fill may not be called earlier.
struct BadgeScene {
    ControlsScene s;
    Badge::BadgeContainerGameComponent* badge = nullptr;

    explicit BadgeScene(const std::vector<std::pair<std::string, std::string>>& records = {}) : s(records) {}
    void Build() {
        s.Build([&](GameObject& screen) { badge = &BuildTitleBadge(screen); });
        s.ConnectSignals();
        s.Reshow();
        s.Frame();
    }
    std::string Icon() const {
        return badge->Object().Find("Body/Icon")->GetComponent<Platform::Engine::Image>()->Sprite();
    }
    std::string Title() const {
        return badge->Object().Find("Body/Title")->GetComponent<Platform::Engine::Text>()->GetText();
    }
    // The filled share of the bar, from 0 to 1. The bar is drawn by moving the right anchor of
    // Fill within its track, so the anchor is the value itself.
    float Fill() const { return badge->Object().Find("Body/Progress/Fill")->Transform().AnchorMax().x; }
};

TEST(TitleBadgeTest, APackLevelShowsThePackIconNameAndTheLevelsBeforeIt) {
    BadgeScene scene;
    ASSERT_TRUE(scene.s.OpenLevel(GameMode::Pack, 0, 2));
    scene.Build();
    EXPECT_EQ(scene.Icon(), "art/" + scene.s.config.Packs()[0].Icon + ".svg");
    EXPECT_EQ(scene.Title(), "Beginner");
    // Levels count from 0, so level 2 has two levels before it and the bar shows 2 / CountLevels.
    // The open level is not part of the fill.
    EXPECT_FLOAT_EQ(scene.Fill(), 2.0f / static_cast<float>(scene.s.config.Packs()[0].CountLevels));
    // The fill is a pill of its own, round at both ends like its track.
    const auto* fill = scene.badge->Object().Find("Body/Progress/Fill")->GetComponent<Tindrel::UI::RoundedShape>();
    // Stops the test here, since the next check reads through the pointer.
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Style().radius, Tindrel::UI::Radius::Full);
    // The next level: the badge follows when the screen shows again.
    ASSERT_TRUE(scene.s.OpenLevel(GameMode::Pack, 0, 3));
    scene.s.Reshow();
    EXPECT_FLOAT_EQ(scene.Fill(), 3.0f / static_cast<float>(scene.s.config.Packs()[0].CountLevels));
}

TEST(TitleBadgeTest, ACalendarLevelShowsTheHiddenAwardTheMonthNameAndTheDaysDone) {
    BadgeScene scene;
    // Months are numbered in one run: 26 = 2 x 12 + 2, which is the third month of its year when
    // counting from 0. The check below stops the test if the helper sees it differently.
    const int month = 26;  // March 2021
    ASSERT_EQ(Lantrove::Data::Player::CalendarHelper::CalcMonth(month), 3);
    scene.s.Player().CalendarProgress().UpdateProgress(month, 1, 100);
    scene.s.Player().CalendarProgress().UpdateProgress(month, 2, 100);
    scene.s.Player().CalendarProgress().UpdateProgress(month, 5, 40);  // started, not done
    ASSERT_TRUE(scene.s.OpenLevel(GameMode::Calendar, month, 6));
    scene.Build();
    // The month is not complete, and the icon is the one for a hidden award.
    EXPECT_EQ(scene.Icon(), "art/" + scene.s.config.GetMonthAwards().hiddenMonth + ".svg");
    EXPECT_EQ(scene.Title(), "March");
    // Days 1 and 2 are at 100 and count. Day 5 at 40 does not, nor does day 6, which is merely
    // open. March has 31 days, which gives 2 / 31.
    EXPECT_FLOAT_EQ(scene.Fill(), 2.0f / 31.0f);
}

TEST(HideAnimationTest, TheDropBlendsWithOtherMovesAndPutsThePieceBack) {
    ControlsScene s;
    GameObject* piece = nullptr;
    HideAnimation::MoveYHideAnimationGameComponent* drop = nullptr;
    s.Build([&](GameObject& screen) {
        piece = &screen.AddChild("Piece");
        piece->Transform().SetSizeDelta({100, 100});
        piece->Transform().SetAnchoredPosition({0, 100});
        drop = &piece->AddComponent<HideAnimation::MoveYHideAnimationGameComponent>(400.0f);
    });
    s.Frame();
    // Read after a frame and as a local position, the same measure the checks below use, rather
    // than the anchored position set above.
    const float startY = piece->Transform().LocalPosition().y;
    drop->AnimationHide(0.5f);
    // Runs over the same half second on the same transform. Both animations have to add their own
    // change to the position; if either wrote an absolute position, it would wipe out the other's
    // movement.
    Platform::Tween::TweenLocalMoveBy(s.tweens, piece->Transform(), {0, 50, 0}, 0.5f);
    s.Run(0.25f);
    // Halfway through, the piece is more than 100 units down although the other move is lifting
    // it.
    EXPECT_LT(piece->Transform().LocalPosition().y, startY - 100);
    s.Run(0.3f);
    // 0.25 + 0.3 = 0.55 seconds, past the end of both. The drop has given back its own distance
    // and the lift of 50 remains.
    EXPECT_NEAR(piece->Transform().LocalPosition().y, startY + 50, 1e-3f);  // back, with the other move kept
}

TEST(HideAnimationTest, TheShrinkRestoresTheScaleThePieceHadBefore) {
    ControlsScene s;
    GameObject* piece = nullptr;
    HideAnimation::BaseHideAnimationGameComponent* shrink = nullptr;
    s.Build([&](GameObject& screen) {
        piece = &screen.AddChild("Piece");
        // A scale other than 1, so that an animation which simply reset the scale to 1 would fail
        // the test.
        piece->Transform().SetLocalScale({0.8f, 0.8f, 1});
        shrink = &piece->AddComponent<HideAnimation::ScaleHideAnimationGameComponent>();
    });
    s.Frame();
    // Called through the base type, as code that hides controls of different kinds would do. The
    // returned animation must last as long as was asked.
    const float duration = shrink->AnimationHide(0.5f).Duration();
    EXPECT_FLOAT_EQ(duration, 0.5f);
    s.Run(0.45f);
    // At 0.45 of 0.5 seconds the piece has nearly vanished.
    EXPECT_LT(piece->Transform().LocalScale().x, 0.1f);
    s.Run(0.1f);
    // 0.55 seconds in all, past the end: the piece is back at 0.8, and z still has its own value
    // of 1.
    EXPECT_FLOAT_EQ(piece->Transform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(piece->Transform().LocalScale().z, 1.0f);
}

TEST(HideAnimationTest, TheBuildersGiveTheBottomControlsADropAndTheBadgeAndMeterAShrink) {
    ControlsScene s;
    std::vector<GameObject*> drops, shrinks;
    s.Build([&](GameObject& screen) {
        // The builders must attach the animations themselves; nothing in this test adds one.
        drops = {&BuildHintButton(screen).Object(), &BuildShuffleButton(screen).Object(),
                 &BuildVideoHintButton(screen).Object()};
        shrinks = {&BuildTitleBadge(screen).Object(), &BuildExtraMeter(screen, screen).Object()};
    });
    for (GameObject* o : drops) {
        // The object's name is printed on failure, as the loop alone would not tell which control
        // lacks its animation.
        EXPECT_NE(o->GetComponent<HideAnimation::MoveYHideAnimationGameComponent>(), nullptr) << o->Name();
    }
    for (GameObject* o : shrinks) {
        EXPECT_NE(o->GetComponent<HideAnimation::ScaleHideAnimationGameComponent>(), nullptr) << o->Name();
    }
}

}  // namespace

namespace {

// True when inner lies within outer, shared edges included. The margin of 0.001 on each side
// absorbs float rounding from the layout, so an edge at 140.0005 still fits an outer edge at 140.
bool Inside(const Platform::Engine::Rect& inner, const Platform::Engine::Rect& outer) {
    const float e = 1e-3f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

TEST(GameControlsBuilderTest, TheCornerCellsAndTheTopBarHoldEveryControlInItsShape) {
    ControlsScene s({{std::string("extra"), std::string(R"({"current":0,"max":100,"shown":1})")}});
    GameControls controls;
    GameObject *left = nullptr, *right = nullptr, *leftUpper = nullptr, *rightUpper = nullptr, *top = nullptr;
    s.Build([&](GameObject& screen) {
        // The cells are 140 by 150 and so not square: a control that merely stretched to its cell
        // would fail the ratio check of 1. The lambda holds the screen by reference and is used
        // within this callback.
        auto cell = [&screen](const char* name, Platform::Engine::Vector2 at) {
            GameObject& c = screen.AddChild(name);
            c.Transform().SetSizeDelta({140, 150});
            c.Transform().SetAnchoredPosition(at);
            return &c;
        };
        // The lower cells are centred at -780 and the upper ones at -620. That is 160 apart with a
        // height of 150, which leaves a gap of 10, so controls that stay in their cells cannot
        // overlap.
        left = cell("Left", {-420, -780});
        right = cell("Right", {420, -780});
        leftUpper = cell("LeftUpper", {-420, -620});
        rightUpper = cell("RightUpper", {420, -620});
        top = &screen.AddChild("Top");
        top->Transform().SetSizeDelta({980, 120});
        top->Transform().SetAnchoredPosition({0, 850});
        BuildBottomControls(*left, *right, *leftUpper, *rightUpper, screen, controls);
        BuildTopControls(*top, true, controls);
    });
    s.ConnectSignals();
    s.Frame();
    ASSERT_NE(controls.hint, nullptr);
    controls.videoHint->Object().GetComponent<Tindrel::Animations::ShowHideAnimation>()->FastShow();
    ASSERT_NE(controls.videoHint, nullptr);
    ASSERT_NE(controls.shuffle, nullptr);
    ASSERT_NE(controls.extra, nullptr);
    ASSERT_NE(controls.badge, nullptr);
    ASSERT_NE(controls.debugCheat, nullptr);
    // One fewer than the six controls checked below. The hint, shuffle, video hint, badge and
    // meter have a hide animation, as the test on the builders shows.
    EXPECT_EQ(controls.hideAnimations.size(), 5u);

    struct Expect {
        const GameObject* control;
        const GameObject* region;
        float ratio;
    };
    // The ratio is width divided by height. The badge keeps its own proportions although the top
    // bar, at 980 by 120, is far wider than it is high.
    const Expect expects[] = {
            {&controls.extra->Object(), leftUpper, 1},
            {&controls.shuffle->Object(), left, 1},
            {&controls.videoHint->Object(), rightUpper, 1},
            {&controls.hint->Object(), right, 1},
            {&controls.badge->Object(), top, BadgeWidth / BadgeHeight},
            {&controls.debugCheat->Object(), top, 1},
    };
    // Bodies already checked. Comparing each new one with those before it covers every pair once,
    // 15 pairs for six controls.
    std::vector<Platform::Engine::Rect> bodies;
    for (const auto& e : expects) {
        // Measures the Body child, which keeps the control's shape, instead of the control's own
        // object.
        const auto body = e.control->Find("Body")->Transform().WorldBounds();
        SCOPED_TRACE(e.control->Name());
        EXPECT_TRUE(Inside(body, e.region->Transform().WorldBounds()));
        EXPECT_NEAR(body.width / body.height, e.ratio, 1e-3f);
        // Needed because Inside would also accept a rectangle without any size.
        EXPECT_GT(body.width, 0.0f);
        for (const auto& other : bodies) {
            // Being clear along one axis is enough to be apart, and edges that touch count as
            // apart.
            const bool apart = body.x >= other.x + other.width || other.x >= body.x + body.width ||
                               body.y >= other.y + other.height || other.y >= body.y + body.height;
            EXPECT_TRUE(apart);
        }
        bodies.push_back(body);
    }
    // The hint button's tutorial hand points at its centre.
    auto* tutorial =
            controls.hint->Object().GetComponentInChildren<Lantrove::GameSystem::Screens::Common::TutorialComponent>(
                    true);
    ASSERT_NE(tutorial, nullptr);
    const auto fingertip = tutorial->Pointer()->Transform().Position();
    // The pointer's own position stands for the fingertip, so it has to match the button's
    // position in world coordinates, whatever the objects between them do.
    EXPECT_NEAR(fingertip.x, controls.hint->Transform().Position().x, 1e-3f);
    EXPECT_NEAR(fingertip.y, controls.hint->Transform().Position().y, 1e-3f);
    // The meter sits above the shuffle button, the video hint above the hint button.
    EXPECT_GT(controls.extra->Transform().Position().y, controls.shuffle->Transform().Position().y);
    // World y grows upwards, so the larger value is the higher control.
    EXPECT_GT(controls.videoHint->Transform().Position().y, controls.hint->Transform().Position().y);
}

}  // namespace
