/*
 * Checks the looping animations by stepping the tween manager through exact times and reading the
 * resulting transform, alpha, colour or shader value. Two tests cover what the animations have in
 * common: they follow the active state of their object and leave no tween behind when it is
 * destroyed. The other tests set up several animations and compare them at chosen moments of their
 * cycle. Most tests begin with an update of zero seconds, so the later steps add up to the time
 * since the start.
 */
#include "framework/animations/BlinkColorLoopedAnimations.hpp"
#include "framework/animations/PunchLoopedAnimations.hpp"
#include "framework/animations/ShiningLoopedAnimation.hpp"
#include "framework/animations/ShowHideLoopedAnimation.hpp"
#include "framework/animations/TransformLoopedAnimations.hpp"

#include "framework/animations/AnimationSceneSupport.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

#include <gtest/gtest.h>

namespace Tindrel::Animations {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Text;
using Platform::Engine::Vector3;
using Testing::AnimationScene;
using Testing::Near;

float AngleZ(const Platform::Engine::Component& c) { return c.Transform().LocalEulerAngles().z; }

TEST(LoopedAnimationTest, PlaysWhileActivePausesWhileInactiveAndAddsEachLoop) {
    AnimationScene s;
    RotationLoopedAnimation* spinner = nullptr;
    s.Build([&](GameObject& root) {
        // A full turn each second, so every quarter of a second adds 90 degrees.
        spinner = &root.AddChild("Spinner").AddComponent<RotationLoopedAnimation>(
                RotationLoopedAnimation::Settings{.time = 1, .angle = 360});
    });
    s.Tweens(0);
    s.Tweens(0.25f);
    EXPECT_TRUE(Near(AngleZ(*spinner), 90));

    spinner->Object().SetActive(false);
    // The pause takes effect inside SetActive, with no frame or tween update in between.
    EXPECT_FALSE(spinner->Animation().IsPlaying());
    s.Tweens(1.0f);
    EXPECT_TRUE(Near(AngleZ(*spinner), 90));

    spinner->Object().SetActive(true);
    EXPECT_TRUE(spinner->Animation().IsPlaying());
    // Continues from the angle where it stopped, 90 + 90, and does not start over.
    s.Tweens(0.25f);
    EXPECT_TRUE(Near(AngleZ(*spinner), 180));
    s.Tweens(0.5f);   // end of the first loop
    s.Tweens(0.25f);  // a quarter into the second: 360 + 90, however the angle is kept
    // Adding 720 keeps the value positive for angles down to -720, and the remainder drops whole
    // turns: 450, 90 and -270 all come out as 90.
    EXPECT_TRUE(Near(std::fmod(AngleZ(*spinner) + 720.0f, 360.0f), 90));
    EXPECT_GE(spinner->Animation().CompletedLoops(), 1);
}

TEST(LoopedAnimationTest, CreatedInsideAnInactiveObjectWaitsAndDestructionEndsTheLoop) {
    AnimationScene s;
    GameObject* holder = nullptr;
    ScaleLoopedAnimation* breathing = nullptr;
    s.Build([&](GameObject& root) {
        holder = &root.AddChild("Holder");
        // Switched off before the child is added, so the animation is created without ever having
        // been active.
        holder->SetActive(false);
        breathing = &holder->AddChild("Heart").AddComponent<ScaleLoopedAnimation>(
                ScaleLoopedAnimation::Settings{.scaleDuration = 2, .scale = 0.5f});
    });
    s.Tweens(0.5f);
    EXPECT_EQ(breathing->Transform().LocalScale(), (Vector3{1, 1, 1}));
    // No tween exists yet at all, which is more than one that is merely paused.
    EXPECT_EQ(s.tweens.AliveCount(), 0);

    holder->SetActive(true);
    s.Tweens(0);
    // The duration covers both directions: one second down to 0.5 and one second back to 1.
    s.Tweens(1.0f);  // half of the duration: at the small scale
    EXPECT_TRUE(Near(breathing->Transform().LocalScale().x, 0.5f));
    EXPECT_TRUE(Near(breathing->Transform().LocalScale().z, 0.5f));
    s.Tweens(1.0f);
    EXPECT_TRUE(Near(breathing->Transform().LocalScale().x, 1));

    // Makes sure that there is something to clean up, otherwise the zero below would prove
    // nothing.
    EXPECT_GT(s.tweens.AliveCount(), 0);
    holder->Destroy();
    // The count is read after a full frame, giving the destruction that frame to finish. A tween
    // left alive would go on writing to a transform that is gone.
    s.Step(1.0f / 60);
    EXPECT_EQ(s.tweens.AliveCount(), 0);
}

// Four animations share one timeline, so each step checks several of them at the moment where they
// differ most from their start.
TEST(LoopedAnimationTest, ShowHidePulseBlinkAndShine) {
    AnimationScene s;
    CanvasGroup* group = nullptr;
    Image* blinkImage = nullptr;
    Text* blinkText = nullptr;
    Image* shine = nullptr;
    const Color first{1, 1, 1, 1};
    const Color second{0, 0, 0, 1};
    s.Build([&](GameObject& root) {
        GameObject& pulse = root.AddChild("Pulse");
        group = &pulse.AddComponent<CanvasGroup>();
        // The two seconds cover the whole pulse: alpha rises from 0 to 1 in the first and falls
        // back in the second.
        pulse.AddComponent<ShowHideLoopedAnimation>(group, 2.0f);
        GameObject& image = root.AddChild("BlinkImage");
        blinkImage = &image.AddComponent<Image>();
        // Waits 0.5 s, then spends half of the blink duration on each direction: second colour at
        // 1.0 s, first colour again at 1.5 s. The text below gets the same settings, so both must
        // show the same colours at the same times.
        image.AddComponent<ImageBlinkColorLoopedAnimation>(
                BaseBlinkColorLoopedAnimation::Settings{.blinkDuration = 1,
                                                        .firstColor = first,
                                                        .secondColor = second,
                                                        .intervalBefore = 0.5f,
                                                        .intervalAfter = 0});
        GameObject& text = root.AddChild("BlinkText");
        blinkText = &text.AddComponent<Text>();
        text.AddComponent<TextBlinkColorLoopedAnimation>(BaseBlinkColorLoopedAnimation::Settings{.blinkDuration = 1,
                                                                                                 .firstColor = first,
                                                                                                 .secondColor = second,
                                                                                                 .intervalBefore = 0.5f,
                                                                                                 .intervalAfter = 0});
        GameObject& shining = root.AddChild("Shine");
        shine = &shining.AddComponent<Image>();
        // The progress rests at -1 during the pause of 0.5 s and has reached 1 by 1.5 s.
        shining.AddComponent<ShiningLoopedAnimation>(
                ShiningLoopedAnimation::Settings{.pauseBefore = 0.5f, .pauseAfter = 1});
    });
    s.Tweens(0);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Steps of 0.5 are exact in binary, so the times land right on the turning points and the
    // colours can be compared for equality.
    s.Tweens(0.5f);
    EXPECT_EQ(blinkImage->GetColor(), first);  // still waiting
    EXPECT_TRUE(Near(shine->MaterialInstance().GetFloat("_Progress"), -1));
    s.Tweens(0.5f);  // 1.0: the pulse is full, the blinks at the second colour
    EXPECT_TRUE(Near(group->Alpha(), 1));
    EXPECT_EQ(blinkImage->GetColor(), second);
    EXPECT_EQ(blinkText->GetColor(), second);
    s.Tweens(0.5f);  // 1.5: the blinks back at the first colour, the shine through
    EXPECT_EQ(blinkImage->GetColor(), first);
    EXPECT_EQ(blinkText->GetColor(), first);
    EXPECT_TRUE(Near(shine->MaterialInstance().GetFloat("_Progress"), 1));
    s.Tweens(0.5f);  // 2.0: the pulse has faded out
    EXPECT_TRUE(Near(group->Alpha(), 0));
}

// Describes one kind of punch, so that a single test body can serve them all. The add function
// returns the component as its base type, and read picks the part of the transform which that
// punch moves.
struct PunchCase {
    const char* name;
    std::function<Platform::Engine::Component*(GameObject&)> add;
    std::function<Vector3(const Platform::Engine::RectTransform&)> read;
    float runLength;  // before + punch + after
    // Must fall inside the punch, at a moment when the value is away from rest.
    float midPunch;
};

class PunchLoopedTest : public ::testing::TestWithParam<PunchCase> {};

TEST_P(PunchLoopedTest, SwingsAwayAndComesBackEachRun) {
    AnimationScene s;
    Platform::Engine::Component* punch = nullptr;
    s.Build([&](GameObject& root) { punch = GetParam().add(root.AddChild("Punch")); });
    // Taken before the first tween update, while the object is still untouched.
    const Vector3 rest = GetParam().read(punch->Transform());
    s.Tweens(0);
    s.Tweens(GetParam().midPunch);
    EXPECT_NE(GetParam().read(punch->Transform()), rest);
    // Completes exactly one run, for example 0.75 + 1.25 = 2 s.
    s.Tweens(GetParam().runLength - GetParam().midPunch);
    const Vector3 back = GetParam().read(punch->Transform());
    // Compared with a tolerance, because the way back may leave a small rounding error.
    EXPECT_TRUE(Near(back.x, rest.x) && Near(back.y, rest.y) && Near(back.z, rest.z));
    // Time is now one run plus midPunch, so a punch that played only once would still be at rest
    // here.
    s.Tweens(GetParam().midPunch);  // the next run punches again
    EXPECT_NE(GetParam().read(punch->Transform()), rest);
}

INSTANTIATE_TEST_SUITE_P(
        Family, PunchLoopedTest,
        ::testing::Values(
                PunchCase{"Move",
                          [](GameObject& o) -> Platform::Engine::Component* {
                              // The run is 0.5 + 1 + 0.5 = 2 s and the punch lasts from 0.5 to 1.5
                              // s, so 0.75 s is a quarter of the way in.
                              return &o.AddComponent<PunchMoveLoopedAnimation>(
                                      PunchMoveLoopedAnimation::Settings{.punchDuration = 1,
                                                                         .move = {0, 20, 0},
                                                                         .intervalBefore = 0.5f,
                                                                         .intervalAfter = 0.5f,
                                                                         .vibrato = 1});
                          },
                          [](const Platform::Engine::RectTransform& r) { return r.LocalPosition(); }, 2.0f, 0.75f},
                PunchCase{"Rotation",
                          [](GameObject& o) -> Platform::Engine::Component* {
                              // Has one pause and no interval before it: at 0.1 s the object is
                              // already turning, so the punch comes first. With a pause of 1 s,
                              // the run of 2 s leaves 1 s for the punch, whose length is left at
                              // its default.
                              return &o.AddComponent<PunchRotationLoopedAnimation>(
                                      PunchRotationLoopedAnimation::Settings{.angle = 15, .pause = 1});
                          },
                          [](const Platform::Engine::RectTransform& r) { return r.LocalEulerAngles(); }, 2.0f, 0.1f},
                PunchCase{"Scale",
                          [](GameObject& o) -> Platform::Engine::Component* {
                              // Same timing as the move, so the same two times apply.
                              return &o.AddComponent<PunchScaleLoopedAnimation>(
                                      PunchScaleLoopedAnimation::Settings{.punchDuration = 1,
                                                                          .scale = 0.2f,
                                                                          .intervalBefore = 0.5f,
                                                                          .intervalAfter = 0.5f,
                                                                          .vibrato = 1});
                          },
                          [](const Platform::Engine::RectTransform& r) { return r.LocalScale(); }, 2.0f, 0.75f}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tindrel::Animations
