// The video hint on a headless game screen: it appears 7 s after the last game action, only
// while a video is loaded and the player holds a hint and is a person; each action during the
// wait restarts it; its paid-out video grants a hint that the controller spends at once.
#include "game/screen/ControlsSceneSupport.hpp"

#include "framework/animations/ShowHideAnimation.hpp"
#include "game/screen/controls/GameControlsScene.hpp"
#include "game/screen/controls/VideoHintComponent.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Lantrove::GameSystem::Screens::Game::Components;
using Buttons::VideoHint::VideoHintComponent;
using ControlsTest::ControlsScene;

// Each test builds one of these with the three conditions it needs, advances simulated time
// through `s.Run`, and reads the outcome from the button's `ShowHideAnimation` and from its scale.
// The two pointers refer to objects inside the scene `s` and do not own them.
struct VideoScene {
    ControlsScene s;
    VideoHintComponent* video = nullptr;
    Tindrel::Animations::ShowHideAnimation* animation = nullptr;

    // The counts go in as stored JSON, so 2 hints for a person become {"simple":2,"cv_simple":5}
    // and {"human":1}. `video` is filled in by the Build callback, so the animation lookup has to
    // come after Build. The loaded flag is set before Reshow so that the state a test starts from
    // already includes it.
    VideoScene(int hints, bool human, bool loaded)
            : s({{"hints", R"({"simple":)" + std::to_string(hints) + R"(,"cv_simple":5})"},
                 {"common", human ? R"({"human":1})" : R"({"human":0})"}}) {
        s.Build([&](Platform::Engine::GameObject& screen) { video = &BuildVideoHintButton(screen); });
        s.ConnectSignals();
        s.ads->loaded = loaded;
        s.Reshow();
        animation = video->Object().GetComponent<Tindrel::Animations::ShowHideAnimation>();
    }
    float Scale() const { return video->Transform().LocalScale().x; }
};

TEST(VideoHintTest, AppearsSevenSecondsAfterTheLastActionAndEachActionRestartsTheWait) {
    VideoScene scene(2, true, true);
    EXPECT_FALSE(scene.animation->IsShown());
    EXPECT_FLOAT_EQ(scene.Scale(), 0.0f);
    EXPECT_TRUE(scene.video->TimerRunning());
    // Ten seconds pass in two stretches of 5 s, so a wait that was not restarted would have ended
    // at 7 s. After the second action, 6.9 s and then 0.2 s more bracket the 7 s limit.
    scene.s.Run(5.0f);
    scene.s.FireGameAction();
    scene.s.Run(5.0f);
    scene.s.FireGameAction();
    scene.s.Run(6.9f);
    EXPECT_FALSE(scene.video->NeedShow());
    EXPECT_FALSE(scene.animation->IsShown());
    scene.s.Run(0.2f);
    EXPECT_TRUE(scene.video->NeedShow());
    EXPECT_FALSE(scene.video->TimerRunning());
    EXPECT_TRUE(scene.animation->IsShown());
    scene.s.Run(0.6f);
    EXPECT_NEAR(scene.Scale(), 1.0f, 1e-4f);
    // Once due, actions no longer hide it.
    scene.s.FireGameAction();
    scene.s.Run(1.0f);
    EXPECT_TRUE(scene.animation->IsShown());
    EXPECT_NEAR(scene.Scale(), 1.0f, 1e-4f);
}

struct DueCase {
    int hints;
    bool human;
    bool loaded;
    bool shown;
};

TEST(VideoHintTest, WhenDueItShowsOnlyWithAVideoAHintAndAPerson) {
    // The first row meets all three conditions and the others break exactly one each, so a failing
    // row names the condition at fault.
    const DueCase cases[] = {
            {1, true, true, true},
            {0, true, true, false},
            {2, false, true, false},
            {2, true, false, false},
    };
    for (const auto& c : cases) {
        VideoScene scene(c.hints, c.human, c.loaded);
        scene.s.Run(7.1f);
        SCOPED_TRACE(std::to_string(c.hints) + " " + std::to_string(c.human) + " " + std::to_string(c.loaded));
        // The wait ends in all four cases. Being due is kept apart from being shown, which lets a
        // due button appear later without a new wait.
        EXPECT_TRUE(scene.video->NeedShow());
        EXPECT_EQ(scene.animation->IsShown(), c.shown);
    }
}

TEST(VideoHintTest, ADueButtonFollowsTheVideoAndTheHintsAsTheyChange) {
    VideoScene scene(0, true, false);
    scene.s.Run(7.1f);
    EXPECT_FALSE(scene.animation->IsShown());
    scene.s.ads->loaded = true;
    scene.s.env->Events()->Fire(Tindrel::Environment::StatusVideoUpdateSignal{});
    EXPECT_FALSE(scene.animation->IsShown());  // no hint yet
    // The test fires no signal here: adding the hint makes the button appear within the same call,
    // before another frame runs.
    scene.s.Player().Hints().AddSimpleHints(1);
    EXPECT_TRUE(scene.animation->IsShown());
    scene.s.Run(0.6f);
    scene.s.ads->loaded = false;
    scene.s.env->Events()->Fire(Tindrel::Environment::StatusVideoUpdateSignal{});
    EXPECT_FALSE(scene.animation->IsShown());
    scene.s.Run(0.6f);
    EXPECT_NEAR(scene.Scale(), 0.0f, 1e-3f);
}

TEST(VideoHintTest, APaidOutVideoGrantsAHintTheControllerSpendsAndTheButtonStartsOver) {
    VideoScene scene(3, true, true);
    // 7 s of waiting plus 0.6 s for the button to grow, with a little to spare, so the tap meets a
    // button of full size.
    scene.s.Run(7.7f);
    ASSERT_TRUE(scene.animation->IsShown());
    scene.s.Tap(scene.video->Object());
    ASSERT_EQ(scene.s.splash->asked, std::vector<std::string>{"video_button"});
    // The tap only asks for the video. The balance and the controller's count stay as they were
    // until PayOut.
    EXPECT_EQ(scene.s.controller->hints, 0);
    EXPECT_EQ(scene.s.Player().Hints().CountSimpleHints(), 3);

    ASSERT_TRUE(scene.s.splash->PayOut());
    // The balance goes from 3 to 4 and stays there, because this scene's controller records the
    // spending in its own `hints` counter.
    EXPECT_EQ(scene.s.Player().Hints().CountSimpleHints(), 4);  // the controller takes it again
    EXPECT_EQ(scene.s.Player().Stat().CountReceivedHints(), 1);
    EXPECT_NE(scene.s.Stored("hints").find(R"("simple":4)"), std::string::npos) << scene.s.Stored("hints");
    EXPECT_EQ(scene.s.controller->hints, 1);
    EXPECT_EQ(scene.s.data.analytics.events, std::vector<std::string>{"get_hint"});
    EXPECT_FALSE(scene.animation->IsShown());
    // No time has run since the payout, so the button is hidden at once and not by a shrinking
    // animation.
    EXPECT_FLOAT_EQ(scene.Scale(), 0.0f);
    EXPECT_FALSE(scene.video->NeedShow());
    EXPECT_TRUE(scene.video->TimerRunning());
    scene.s.Run(7.1f);
    EXPECT_TRUE(scene.animation->IsShown());
}

TEST(VideoHintTest, WithoutALoadedVideoNothingIsAskedAndItNeverShows) {
    VideoScene scene(3, true, false);
    scene.s.Run(8.0f);
    // Click is called directly, without a tap, so the refusal comes from the button's own handling
    // and not from the pointer missing a hidden object.
    scene.video->Click();
    EXPECT_TRUE(scene.s.splash->asked.empty());
    EXPECT_FALSE(scene.animation->IsShown());
    EXPECT_EQ(scene.s.controller->hints, 0);
}

}  // namespace
