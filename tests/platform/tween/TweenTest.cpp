/*
 * Checks single tweens: how they read a start value, ease towards an end, loop, pause, complete
 * and die, and how the manager finds them by target or owner. Tests build tweens whose getters and
 * setters reach local variables, feed the manager hand-picked time steps and compare the variables
 * with values worked out from the ease. Linear easing is set in many tests so that the expected
 * number is a plain fraction of the way. The variables have to outlive the tweens that write them,
 * which the test on forgetting an object explores.
 */
#include "platform/tween/TweenManager.hpp"

#include "platform/engine/Math.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::Tween {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Steps the manager in frames of `dt` for `seconds`.
void Step(TweenManager& m, float seconds, float dt = 1.0f / 60.0f) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just below a whole
    // number does not lose one.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) {
        m.Update(dt, dt);
    }
}

struct Box {
    float value = 0;
    Vector3 position{};
    Color color = Color::White();
    // The tween's getter and setter hold this box's address, so the box must not move or be
    // destroyed while the tween can still run.
    Tween To(TweenManager& m, float to, float d) {
        return m.To<float>([this] { return value; }, [this](float v) { value = v; }, to, d);
    }
};

TEST(Tween, MovesFromTheCurrentValueWithTheDefaultEase) {
    TweenManager m;
    Box box;
    box.value = 2;
    Tween t = box.To(m, 4, 1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(box.value, 2);  // nothing moves before the first update
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(box.value, 2 + 2 * 0.75f, 1e-5f);  // OutQuad(0.5) = 0.75
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    // The total of 1.1 s runs past the end. The value must stop at exactly 4, and the finished
    // tween frees itself without a call to Kill.
    m.Update(0.6f, 0.6f);
    EXPECT_EQ(box.value, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(m.AliveCount(), 0);
}

TEST(Tween, ReadsItsStartValueWhenItBeginsAfterItsDelay) {
    TweenManager m;
    Box box;
    bool started = false;
    Tween t = box.To(m, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    m.Update(0.25f, 0.25f);
    EXPECT_FALSE(started);
    box.value = 6;  // changed while the tween waits
    // This step uses up the delay exactly, so the tween starts with no time of its own and the
    // value stays at the 6 it has just read.
    m.Update(0.25f, 0.25f);
    EXPECT_TRUE(started);
    EXPECT_EQ(box.value, 6);
    m.Update(0.5f, 0.5f);
    // Halfway from 6 to 10. A start read at creation would have been 0 and given 5 here. The
    // duration checked next leaves out the delay.
    EXPECT_FLOAT_EQ(box.value, 8);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST(Tween, FromToRelativeAndValueTweens) {
    TweenManager m;
    Box box;
    box.value = 100;
    // Has no getter: it starts from the given 1, so the 100 already in the box plays no part.
    m.FromTo<float>([&](float v) { box.value = v; }, 1.0f, 3.0f, 1.0f).SetEase(Ease::Linear);
    Box other;
    other.value = 5;
    // Relative turns the 2 into an offset from the start: the goal is 5 + 2 = 7, with 6 at half
    // time.
    other.To(m, 2, 1.0f).SetRelative().SetEase(Ease::Linear);
    float sum = 0;
    float last = 0;
    m.Value(0, 4, 1.0f, [&](float v) {
         sum += v - last;  // increments add up to the whole change
         last = v;
     }).SetEase(Ease::Linear);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 2);
    EXPECT_FLOAT_EQ(other.value, 6);
    // Runs to 1.5 s in total, past the end. The sum reaches 4 only if the last call delivers the
    // exact end value and nothing is written after it.
    Step(m, 1.0f);
    EXPECT_FLOAT_EQ(box.value, 3);
    EXPECT_FLOAT_EQ(other.value, 7);
    EXPECT_FLOAT_EQ(sum, 4);
}

TEST(Tween, VectorsAndColoursInterpolateComponentWise) {
    TweenManager m;
    Box box;
    box.color = Color{1, 1, 1, 0};
    m.To<Vector3>([&] { return box.position; }, [&](Vector3 v) { box.position = v; }, Vector3{2, 4, 6}, 1.0f)
            .SetEase(Ease::Linear);
    m.To<Color>([&] { return box.color; }, [&](Color c) { box.color = c; }, Color{0, 0.5f, 1, 1}, 1.0f)
            .SetEase(Ease::Linear);
    // Each channel goes its own way: red falls from 1 to 0, green from 1 to 0.5, blue stays at 1
    // and alpha rises from 0 to 1.
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(box.position, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(box.color.r, 0.5f);
    EXPECT_FLOAT_EQ(box.color.g, 0.75f);
    EXPECT_FLOAT_EQ(box.color.b, 1.0f);
    EXPECT_FLOAT_EQ(box.color.a, 0.5f);
}

TEST(Tween, UnscaledTweensFollowTheUnscaledClock) {
    TweenManager m;
    Box scaled;
    Box unscaled;
    scaled.To(m, 1, 1.0f).SetEase(Ease::Linear);
    unscaled.To(m, 1, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    m.Update(0.0f, 0.5f);  // the game clock stands still
    EXPECT_EQ(scaled.value, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST(Tween, PauseAndPlay) {
    TweenManager m;
    Box box;
    Tween t = box.To(m, 1, 1.0f).SetEase(Ease::Linear);
    m.Update(0.25f, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    t.Play();
    // 0.75 s have been fed in, but the 0.25 s during the pause do not count, so the tween stands
    // at 0.5.
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST(Tween, LoopsRestartFromTheBeginningAndCountSteps) {
    TweenManager m;
    Box box;
    int steps = 0;
    bool done = false;
    Tween t = box.To(m, 1, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        done = true;
    });
    // The time left over after a loop carries into the next, so 1.25 s gives one step and 0.25 of
    // the second loop. Dropping the remainder would let loops drift with the frame length.
    m.Update(1.25f, 1.25f);  // one whole loop and a quarter of the next in one frame
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Duration(true), 3.0f);
    m.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_FALSE(done);
    m.Update(1.0f, 1.0f);
    // 3.25 s is past the third loop. The last loop keeps its end value, where the earlier ones
    // went back to the start.
    EXPECT_EQ(box.value, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, EndlessLoopsRunUntilCompletedWhichEndsTheCurrentLoop) {
    TweenManager m;
    Box box;
    Tween t = box.To(m, 1, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    // 42 frames of 0.25 s end in the middle of the eleventh loop. An endless tween has no final
    // loop to jump to, so Complete finishes the one in progress.
    Step(m, 10.5f, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    t.Complete();
    EXPECT_EQ(box.value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, AdditiveTweensBlendAndEachLoopAddsAgain) {
    TweenManager m;
    Box box;
    auto get = [&] { return box.value; };
    auto set = [&](float v) { box.value = v; };
    m.By<float>(get, set, 360.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    m.By<float>(get, set, -10.0f, 0.5f).SetEase(Ease::Linear);
    m.Update(0.5f, 0.5f);
    // Both tweens add their own change to the shared value, so the result is the sum: half of 360
    // plus the whole -10. If they wrote absolute values, the later write would hide the other.
    EXPECT_FLOAT_EQ(box.value, 180 - 10);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 360 - 10);
    m.Update(1.0f, 1.0f);
    // The second loop adds another 360 on top and does not rewind, unlike the loops of a tween
    // with a fixed goal.
    EXPECT_FLOAT_EQ(box.value, 720 - 10);
}

TEST(Tween, RotationTakesTheShortWayOrTheExactAngle) {
    TweenManager m;
    float a = 350;
    float b = 0;
    // From 350 to 10 the short way is +20, so the angle runs on to 370 and is not wrapped. Exact
    // mode below is what makes 0 to 360 a full turn, since the short way between those two is no
    // movement at all.
    m.RotateTo([&] { return a; }, [&](float v) { a = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    m.RotateTo([&] { return b; }, [&](float v) { b = v; }, 360.0f, 1.0f, RotateMode::Exact).SetEase(Ease::Linear);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 360);  // through 0, not back through 180
    EXPECT_FLOAT_EQ(b, 180);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 370);
    EXPECT_FLOAT_EQ(b, 360);
}

TEST(Tween, PunchReturnsToItsStart) {
    TweenManager m;
    Vector3 scale{1, 1, 1};
    // `peak` holds the scale itself, while `low` holds its offset from the rest value 1, so -0.15
    // means a scale of 0.85.
    float peak = 0;
    float low = 0;
    m.Punch<Vector3>([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3{0.2f, 0.2f, 0}, 1.0f, 4, 1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                peak = std::max(peak, scale.x);
                low = std::min(low, scale.x - 1);
            });
    // Frames of 0.01 s sample the swings closely enough to catch their extremes within the 1e-3
    // tolerance. The second call takes the total to 1.1 s, past the end, where the scale must be
    // exactly 1 again.
    Step(m, 0.45f, 0.01f);
    EXPECT_NE(scale, (Vector3{1, 1, 1}));
    Step(m, 0.65f, 0.01f);
    EXPECT_EQ(scale, (Vector3{1, 1, 1}));
    EXPECT_NEAR(peak, 1.2f, 1e-3f);
    EXPECT_NEAR(low, -0.15f, 1e-3f);  // the second swing, three quarters of the first
}

TEST(Tween, PathEndsOnItsLastPointAtConstantSpeed) {
    TweenManager m;
    Vector3 p{0, 0, 0};
    // Segments of length 1 (current -> first point), 3 and 4: total 8.
    std::vector<Vector3> points{{1, 0, 0}, {1, 3, 0}, {1, 3, 4}};
    std::vector<Vector3> seen;
    // 8 units in 2 s make 4 units per second. Giving each of the three segments the same time
    // would instead crawl along the first and rush the last.
    m.Path<Vector3>([&] { return p; }, [&](Vector3 v) { p = v; }, points, 2.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 8; ++i) {
        m.Update(0.25f, 0.25f);
        seen.push_back(p);
    }
    // Each quarter second covers one unit of the path.
    std::vector<Vector3> expected{{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0},
                                  {1, 3, 1}, {1, 3, 2}, {1, 3, 3}, {1, 3, 4}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(seen[i], expected[i]), 0.0f, 1e-5f) << i;
    }
}

TEST(Tween, ZeroDurationJumpsToItsEndOnTheFirstUpdate) {
    TweenManager m;
    Box box;
    bool done = false;
    box.To(m, 5, 0.0f).OnComplete([&] { done = true; });
    m.Update(0.01f, 0.01f);
    EXPECT_EQ(box.value, 5);
    EXPECT_TRUE(done);
}

TEST(Tween, RestartWritesTheStartValueBackAndPlaysAgainWithItsDelay) {
    TweenManager m;
    Box box;
    Tween t = box.To(m, 1, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    // Delay and tween take 1.5 s of these 2.0. With automatic killing off, the finished tween
    // stays alive, which Restart needs.
    Step(m, 2.0f, 0.25f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    // The start value is back at once, before any update; the next 0.5 s are spent on the delay
    // again.
    EXPECT_EQ(box.value, 0);
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(box.value, 0);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST(Tween, DeadHandlesDoNothingEvenWhenTheirSlotIsReused) {
    TweenManager m;
    Box a;
    Box b;
    Tween old = a.To(m, 1, 1.0f);
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    Tween fresh = b.To(m, 1, 1.0f).SetEase(Ease::Linear);  // takes the freed slot
    // Both ids have the same index, so the index alone cannot tell the dead tween from the new
    // one. None of the calls through `old` below may reach `fresh`: a leaked kill, completion,
    // pause or delay would break the checks on it.
    EXPECT_EQ(fresh.Id().index, old.Id().index);
    old.Kill();
    old.Complete();
    old.Pause();
    old.SetDelay(5);
    EXPECT_EQ(old.Duration(), 0.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST(Tween, KillByTargetAndIsTweening) {
    TweenManager m;
    int ownerA = 0;
    int ownerB = 0;
    Box x;
    Box y;
    Box z;
    bool xDone = false;
    Tween tx = x.To(m, 1, 1.0f).SetTarget(&ownerA).OnComplete([&] { xDone = true; });
    Tween ty = y.To(m, 1, 1.0f).SetTarget(&ownerA);
    Tween tz = z.To(m, 1, 1.0f).SetTarget(&ownerB);
    m.Update(0.5f, 0.5f);
    EXPECT_TRUE(m.IsTweening(&ownerA));
    EXPECT_EQ(m.Kill(&ownerA), 2);
    EXPECT_FALSE(m.IsTweening(&ownerA));
    EXPECT_FALSE(tx.IsActive());
    EXPECT_FALSE(ty.IsActive());
    EXPECT_FALSE(xDone);  // a kill does not complete
    EXPECT_TRUE(tz.IsActive());
    // x was moving when it was killed, so it has to stay at this halfway value, neither rewound
    // nor finished.
    float xAtKill = x.value;
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(x.value, xAtKill);
    // The default ease gives 1 - 0.25 * 0.25 = 0.9375 at 0.75 s, so z went on moving after the
    // other owner's tweens were killed.
    EXPECT_GT(z.value, 0.75f);
    // Passing true finishes the tween before it dies, so z jumps to its end.
    EXPECT_EQ(m.Kill(&ownerB, true), 1);
    EXPECT_EQ(z.value, 1);
    EXPECT_FALSE(m.IsTweening(&ownerB));

    EXPECT_EQ(m.Pause(&ownerB), 0);
    Tween paused = x.To(m, 2, 1.0f).SetTarget(&ownerB);
    EXPECT_EQ(m.Pause(&ownerB), 1);
    EXPECT_TRUE(m.IsTweening(&ownerB));
    // A paused tween still counts for its target; passing true as well asks for playing ones only.
    EXPECT_FALSE(m.IsTweening(&ownerB, true));
    EXPECT_EQ(m.Play(&ownerB), 1);
    EXPECT_TRUE(paused.IsPlaying());
}

TEST(Tween, CapacityIsAHintAndTheStorageGrows) {
    TweenManager m;
    m.SetCapacity(2, 1);
    // Sized once up front: the tweens keep the addresses of the boxes, and a vector that grew
    // later would move them.
    std::vector<Box> boxes(10);
    for (Box& b : boxes) {
        b.To(m, 1, 1.0f);
    }
    EXPECT_EQ(m.AliveCount(), 10);
    Step(m, 1.0f, 0.5f);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.value, 1);
    }
    EXPECT_EQ(m.AliveCount(), 0);
}

TEST(Tween, BadStepsAndDurationsAreHarmless) {
    TweenManager m;
    Box box;
    Tween t = box.To(m, 1, -3.0f);
    // Neither step is usable time, yet the update still runs the tween, which has no length and so
    // goes straight to its end.
    m.Update(-1.0f, std::nanf(""));
    EXPECT_EQ(box.value, 1);  // a negative duration counts as zero
    EXPECT_FALSE(t.IsActive());
    Box other;
    Tween u = other.To(m, 1, 1.0f).SetEase(Ease::Linear);
    // NaN must not reach the tween's clock, because a sum that has become NaN stays NaN and the
    // tween could never end. The negative step must not turn time back either.
    m.Update(std::nanf(""), 0.0f);
    m.Update(-5.0f, 0.0f);
    EXPECT_EQ(other.value, 0);
    EXPECT_TRUE(u.IsActive());
}

TEST(Tween, ForgettingAnObjectStopsEveryWriteToItButKeepsSequencesRunning) {
    TweenManager m;
    auto doomed = std::make_unique<Box>();
    Box keeper;
    int controller = 0;
    bool callback = false;
    Box* raw = doomed.get();
    // The owner marks the object whose memory the tween writes. It is set apart from the target:
    // the sequence below has a controller as its target and only its first tween belongs to `raw`.
    Tween alone = raw->To(m, 5, 1.0f).SetOwner(raw);
    Sequence s = m.CreateSequence();
    s.SetTarget(&controller)
            .Append(raw->To(m, 1, 1.0f).SetOwner(raw))
            .Join(keeper.To(m, 1, 1.0f).SetEase(Ease::Linear))
            .AppendCallback([&] { callback = true; });
    m.Update(0.5f, 0.5f);
    // Counts the lone tween and the nested one, so forgetting reaches inside sequences, where
    // calls by target do not. It has to come before the box is freed, because both setters point
    // into it.
    EXPECT_EQ(m.Forget(raw), 2);
    doomed.reset();  // sanitizers catch any later write through the tweens
    EXPECT_FALSE(alone.IsActive());
    EXPECT_TRUE(s.IsActive());
    // The total of 1.1 s passes the sequence's end at 1.0. The forgotten tween leaves the timeline
    // in place, so `keeper` still arrives and the callback behind both still fires.
    m.Update(0.6f, 0.6f);
    EXPECT_EQ(keeper.value, 1);
    EXPECT_TRUE(callback);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(m.Forget(nullptr), 0);
}

}  // namespace
}  // namespace Platform::Tween
