/*
 * Checks the show/hide and blink animations by moving tween time by hand and reading the outcome
 * from the object's scale and from the alpha of its CanvasGroup or Image. SetUp in each fixture
 * builds one object in an AnimationScene and keeps plain pointers to its components. A test starts
 * an animation, calls s.Tweens(0), a step without time in which a new sequence begins, and then
 * takes steps of real length. The fast calls need no step, so their result is read straight after
 * the call.
 */
#include "framework/animations/BlinkAnimation.hpp"
#include "framework/animations/ShowHideAnimation.hpp"

#include "framework/animations/AnimationSceneSupport.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

#include <gtest/gtest.h>

namespace Tindrel::Animations {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Vector3;
using Testing::AnimationScene;
using Testing::Near;

struct ShowHideTest : ::testing::Test {
    AnimationScene s;
    ShowHideAnimation* button = nullptr;
    CanvasGroup* group = nullptr;

    void SetUp() override {
        s.Build([&](GameObject& root) {
            GameObject& object = root.AddChild("VideoHint");
            group = &object.AddComponent<CanvasGroup>();
            button = &object.AddComponent<ShowHideAnimation>();
        });
    }
    float Scale() const { return button->Transform().LocalScale().x; }
};

TEST_F(ShowHideTest, ShownAtCreationAndFastStatesAreImmediate) {
    EXPECT_TRUE(button->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    button->FastShowOrHide(false);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_EQ(button->Transform().LocalScale(), (Vector3{0, 0, 0}));
    button->FastShowOrHide(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(button->Transform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ShowHideTest, HideDuringShowStartsWhereTheShowStoppedAndBack) {
    // The button is built shown, so it is hidden first to give the show a distance to cover.
    button->FastHide();
    button->AnimationShow(1.0f);
    s.Tweens(0);
    s.Tweens(0.5f);
    const float alphaAtSwitch = group->Alpha();
    const float scaleAtSwitch = Scale();
    EXPECT_GT(alphaAtSwitch, 0.2f);
    EXPECT_LT(alphaAtSwitch, 1.0f);
    EXPECT_GT(scaleAtSwitch, 0.2f);

    button->AnimationHide(1.0f);
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(s.tweens.Pause(button), 1);  // the show is gone, only the hide is left
    // Pause was used for its return value, the number of tweens it acted on. Without Play the hide
    // would stay frozen and the alpha would not fall in the steps below.
    s.tweens.Play(button);
    // The show stopped where it was: nothing moved at the switch.
    EXPECT_FLOAT_EQ(group->Alpha(), alphaAtSwitch);
    s.Tweens(0);
    s.Tweens(0.25f);
    EXPECT_LT(group->Alpha(), alphaAtSwitch);  // fading out from there, not from 1
    const float alphaInHide = group->Alpha();

    button->AnimationShowOrHide(true, 0.5f);
    s.Tweens(0);
    s.Tweens(0.1f);
    EXPECT_GT(group->Alpha(), alphaInHide);
    // 0.1 + 0.5 = 0.6 s is past the show's 0.5 s, so its sequence has ended and the button is no
    // longer tweened.
    s.Tweens(0.5f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(Near(Scale(), 1));
    EXPECT_FALSE(s.tweens.IsTweening(button));
}

TEST_F(ShowHideTest, OnlyTheLastRequestTakesEffect) {
    button->AnimationHide(1.0f);
    button->AnimationShow(1.0f);
    button->AnimationHide(0.5f);
    EXPECT_EQ(s.tweens.Complete(button, true), 1);  // one sequence left, the last hide
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(Near(Scale(), 0));
    // A fast state kills a running animation without completing it.
    button->AnimationShow(1.0f);
    button->FastHide();
    // Had the 1 s show survived FastHide, these steps would carry it to its end and bring the
    // alpha back to 1.
    s.Tweens(0);
    s.Tweens(1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

struct BlinkTest : ::testing::Test {
    AnimationScene s;
    BlinkAnimation* blink = nullptr;
    Image* image = nullptr;
    const Color start{1, 0, 0, 1};
    const Color finish{0, 0, 1, 0.5f};

    void SetUp() override {
        s.Build([&](GameObject& root) {
            GameObject& object = root.AddChild("Click");
            image = &object.AddComponent<Image>();
            blink = &object.AddComponent<BlinkAnimation>(BlinkAnimation::Settings{
                    .startScale = 0.5f, .finishScale = 2, .startColor = start, .finishColor = finish});
        });
    }
    float Scale() const { return blink->Transform().LocalScale().x; }
};

TEST_F(BlinkTest, BuiltHiddenThenAppearsAndGrows) {
    EXPECT_EQ(image->GetColor(), start.WithAlpha(0));
    // The scale is zero here, not startScale: the 0.5 first appears with FastStartState.
    EXPECT_EQ(blink->Transform().LocalScale(), (Vector3{0, 0, 0}));
    blink->FastStartState();
    EXPECT_EQ(image->GetColor(), start);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);

    blink->Animation(1.0f);
    s.Tweens(0);  // the first step hides again
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    // Of the 1 s, the first 0.1 s takes the scale from 0 to 0.5 and the alpha from 0 to 1, with
    // red still at its start value. The other 0.9 s takes the scale from 0.5 to 2 and the colour
    // on to finish.
    s.Tweens(0.1f);  // the tenth that appears
    EXPECT_TRUE(Near(Scale(), 0.5f));
    EXPECT_TRUE(Near(image->GetColor().a, 1));
    EXPECT_TRUE(Near(image->GetColor().r, 1));
    s.Tweens(0.9f);
    EXPECT_TRUE(Near(Scale(), 2));
    EXPECT_EQ(image->GetColor(), finish);
}

}  // namespace
}  // namespace Tindrel::Animations
