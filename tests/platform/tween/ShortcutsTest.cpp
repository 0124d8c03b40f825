/*
 * Runs the tween shortcuts for rectangles, images and canvas groups inside a real application
 * loop. The fixture hooks a tween manager into the frame, so stepping the application first runs
 * the routines and then moves the tweens. Tests start shortcuts on one object, step a few
 * quarter-second frames and read the object's properties back; the last one lets a routine wait
 * for a tween.
 */
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/tween/TweenRoutine.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <gtest/gtest.h>

namespace Platform::Tween {
namespace {

using Engine::Application;
using Engine::FramePhase;
using Engine::GameObject;
using Engine::Image;
using Engine::Routine;

// An application that steps its tweens after the routines of each frame, as the game's does.
struct Fixture {
    Application app{540, 960};
    TweenManager tweens;
    GameObject* object = nullptr;

    Fixture() {
        // The hook keeps the fixture's address, so a fixture must not be copied or moved once
        // built.
        app.AddFrameHook(FramePhase::AfterRoutines,
                         [this](const Engine::Time& t) { tweens.Update(t.deltaTime, t.unscaledDeltaTime); });
        object = &app.ActiveScene().CreateObject("Box");
    }
    RectTransform& Rect() { return object->Transform(); }
    // With the default step, four frames make one second, the length of the timed tweens here.
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i)
            app.Step(dt);
    }
};

TEST(Shortcuts, RectTransformTweensTargetTheRectangle) {
    Fixture f;
    RectTransform& r = f.Rect();
    Tween move = TweenAnchorPos(f.tweens, r, {100, -50}, 1.0f).SetEase(Ease::Linear);
    TweenSize(f.tweens, r, {300, 200}, 1.0f).SetEase(Ease::Linear);
    TweenScale(f.tweens, r, 2.0f, 1.0f).SetEase(Ease::Linear);
    TweenRotate(f.tweens, r, 90.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(move.Target(), &r);
    f.Frames(2);
    EXPECT_NEAR(r.AnchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(r.AnchoredPosition().y, -25, 1e-3f);
    EXPECT_NEAR(r.SizeDelta().x, 200, 1e-3f);  // from the default 100 x 100
    EXPECT_NEAR(r.LocalScale().z, 1.5f, 1e-4f);
    EXPECT_NEAR(r.LocalEulerAngles().z, 45, 1e-3f);
    EXPECT_TRUE(f.tweens.IsTweening(&r));
    // The count of 4 shows that each shortcut set the rectangle as its tween's target, not just
    // the one checked through `move`.
    EXPECT_EQ(f.tweens.Complete(&r), 4);
    EXPECT_EQ(r.AnchoredPosition(), (Vector2{100, -50}));
    EXPECT_EQ(r.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(r.LocalEulerAngles().z, 90);
}

TEST(Shortcuts, PunchesAndAdditiveRotationOnARectangle) {
    Fixture f;
    RectTransform& r = f.Rect();
    r.SetLocalEulerAngles({0, 0, 10});
    TweenPunchScale(f.tweens, r, {0.2f, 0.2f, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    TweenRotateBy(f.tweens, r, 360.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    // Halfway, the punch is at its full 0.2 and the endless rotation has added 180 to the initial
    // 10. The angle is not wrapped, so after two seconds it reads 10 + 720 = 730.
    f.Frames(2);
    EXPECT_NEAR(r.LocalScale().x, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(r.LocalEulerAngles().z, 190);
    f.Frames(6);
    EXPECT_EQ(r.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(r.LocalEulerAngles().z, 730, 1e-3f);  // two turns added on top of the start
}

TEST(Shortcuts, ColourAndOpacityOfGraphicsAndGroups) {
    Fixture f;
    Image& image = f.object->AddComponent<Image>();
    CanvasGroup& group = f.object->AddComponent<CanvasGroup>();
    image.SetColor({1, 0, 0, 1});
    TweenColor(f.tweens, image, {0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    TweenFade(f.tweens, group, 0.0f, 1.0f).SetEase(Ease::Linear);
    f.Frames(2);
    EXPECT_NEAR(image.GetColor().r, 0.5f, 1e-4f);
    EXPECT_NEAR(image.GetColor().b, 0.5f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    f.Frames(2);
    // The colour tween ended in the frames before, so this fade alone writes the image: it sets
    // alpha to 0.25 and must leave the blue as it is.
    TweenFade(f.tweens, image, 0.25f, 0.0f);
    f.Frames(1);
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 0.25f}));
    EXPECT_EQ(group.Alpha(), 0.0f);
}

// Waits for a tween from a routine.
class Waiter : public Engine::Component {
public:
    // Must be set before the routine starts, because Run dereferences it.
    TweenManager* tweens = nullptr;
    bool resumed = false;
    Routine Run() {
        Tween t = TweenLocalMove(*tweens, Transform(), {1, 0, 0}, 1.0f);
        co_await t;
        resumed = true;
    }
};

TEST(Shortcuts, ARoutineAwaitsTheEndOfATween) {
    Fixture f;
    Waiter& w = f.object->AddComponent<Waiter>();
    w.tweens = &f.tweens;
    f.Frames(1);
    w.StartRoutine(w.Run());
    f.Frames(3);
    EXPECT_FALSE(w.resumed);
    // The tween ends in the fourth frame, after that frame's routines have run, so the routine may
    // not resume until the fifth.
    f.Frames(2);
    EXPECT_TRUE(w.resumed);
    EXPECT_EQ(f.Rect().LocalPosition().x, 1);
}

}  // namespace
}  // namespace Platform::Tween
