/*
 * Checks how a sequence lays tweens, callbacks and gaps on one timeline and plays them back. A
 * recorder steps a tween manager by hand, and the callbacks it hands out log a name with the
 * recorder's clock, so a test can compare the log with a timeline worked out in advance. Other
 * tests let tweens write a local float and read it between updates. Sequences are built first and
 * then updated or completed, because additions are refused once a sequence has started.
 */
#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Platform::Tween {
namespace {

// Records when things happen on a manager clock stepped in fixed frames.
struct Recorder {
    TweenManager m;
    // Summed in double from float steps, so the drift over a few seconds stays far below the 1e-4
    // that the time checks allow.
    double now = 0;
    std::vector<std::pair<std::string, double>> events;

    void Step(float dt) {
        // The clock moves before the manager does, so a callback fired inside the update is
        // stamped with the end of its frame: an event at time 0 reads 0.05 after a first step of
        // 0.05 s.
        now += dt;
        m.Update(dt, dt);
    }
    void Run(float seconds, float dt = 0.05f) {
        // Rounded, not truncated: 0.95 / 0.05 in floats can land just under 19, and truncation
        // would then lose a frame.
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            Step(dt);
        }
    }
    std::function<void()> Mark(std::string name) {
        // The name is copied but the recorder is held by address, so it must stay in place and
        // outlive the tweens that carry the callback.
        return [this, name] { events.emplace_back(name, now); };
    }
    // An empty tween of `d` seconds that marks its start and end.
    Tween Piece(const std::string& name, float d) {
        return m.Interval(d).OnStart(Mark(name + "+")).OnComplete(Mark(name + "-"));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e.first);
        return out;
    }
};

struct Timing {
    std::string event;
    double time;
};

// Several events share a time, and the expected list fixes their order too: at 1.5 the end of `a`
// comes before `cb1`, which was appended behind it. Elements overlap and are not added in time
// order, so playback has to follow their times and not the order of the calls.
TEST(Sequence, PlacesElementsByAppendJoinInsertCallbacksAndIntervals) {
    Recorder r;
    Sequence s = r.m.CreateSequence();
    s.AppendCallback(r.Mark("first"))
            .Append(r.Piece("a", 1.0f))         // 0 .. 1
            .Join(r.Piece("b", 0.5f))           // with a: 0 .. 0.5
            .AppendCallback(r.Mark("cb1"))      // 1
            .Insert(0.25f, r.Piece("c", 2.0f))  // 0.25 .. 2.25: the longest end
            .AppendInterval(0.5f)               // from the current end 2.25 to 2.75
            .Append(r.Piece("d", 0.25f))        // 2.75 .. 3
            .InsertCallback(1.5f, r.Mark("at1.5"))
            .PrependInterval(0.5f)  // everything 0.5 later
            .OnComplete(r.Mark("seq"));
    // `c` ends at 2.25, then come the gap of 0.5, the 0.25 of `d` and the 0.5 put in front: 3.5 in
    // total.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    r.Run(4.0f);
    // Frames are 0.05 s, so each event is seen in the frame that reaches its time.
    std::vector<Timing> expected{{"first", 0.5}, {"a+", 0.5},    {"b+", 0.5},  {"c+", 0.75}, {"b-", 1.0}, {"a-", 1.5},
                                 {"cb1", 1.5},   {"at1.5", 2.0}, {"c-", 2.75}, {"d+", 3.25}, {"d-", 3.5}, {"seq", 3.5}};
    // Ends the test on a length mismatch, because the loop below indexes both lists together; the
    // printed names show which event is extra or lost.
    ASSERT_EQ(r.events.size(), expected.size()) << ::testing::PrintToString(r.Names());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.events[i].first, expected[i].event) << i;
        EXPECT_NEAR(r.events[i].second, expected[i].time, 1e-4) << expected[i].event;
    }
    EXPECT_FALSE(s.IsActive());
}

// The events share one frame and so one clock value, which leaves their order as the thing to
// check. On the timeline they fall at 0, 0.25, 0.5, 0.75, 1 and 1, with the sequence's own
// completion last.
TEST(Sequence, OneLongFrameKeepsEveryEventInTimeOrder) {
    Recorder r;
    Sequence s = r.m.CreateSequence();
    s.Append(r.Piece("a", 1.0f))
            .InsertCallback(0.5f, r.Mark("half"))
            .Insert(0.25f, r.Piece("b", 0.5f))
            .AppendCallback(r.Mark("end"))
            .OnComplete(r.Mark("seq"));
    r.Step(5.0f);
    EXPECT_EQ(r.Names(), (std::vector<std::string>{"a+", "b+", "half", "b-", "a-", "end", "seq"}));
}

TEST(Sequence, ValuesFollowTheTimelineAndLaterTweensStartFromEarlierEnds) {
    TweenManager m;
    float x = 0;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    Sequence s = m.CreateSequence();
    s.Append(m.To<float>(get, set, 10.0f, 1.0f).SetEase(Ease::Linear))
            .Append(m.To<float>(get, set, 0.0f, 1.0f).SetEase(Ease::Linear));
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 5);
    // This step crosses the border at 1.0. The first tween has to write its final 10 before the
    // second reads its start and goes halfway back to 0; a start read at creation would be 0 and
    // leave x at 0.
    m.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(x, 5);  // the second tween started from 10
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0);
}

TEST(Sequence, LoopsRestartTheTimelineAndRunItsCallbacksEachTime) {
    Recorder r;
    float x = 0;
    Sequence s = r.m.CreateSequence();
    s.AppendInterval(0.5f)
            .Append(r.m.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(r.Mark("end"))
            .SetLoops(3);
    // One loop lasts 1.0 s, so 1.25 s lies a quarter second into the second loop, still inside the
    // interval. Without the rewind x would keep the 1 from the first loop.
    r.Run(1.25f);
    EXPECT_EQ(x, 0);  // the second run rewound the value and waits its first half
    EXPECT_EQ(r.events.size(), 1u);
    r.Run(2.0f);
    EXPECT_EQ(x, 1);
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_NEAR(r.events[1].second, 2.0, 1e-4);
    EXPECT_NEAR(r.events[2].second, 3.0, 1e-4);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, CompleteRunsRemainingCallbacksOfNestedSequencesInTimeOrder) {
    Recorder r;
    float x = 0;
    Sequence inner = r.m.CreateSequence();
    inner.AppendCallback(r.Mark("inner0"))
            .Append(r.m.To<float>([&] { return x; }, [&](float v) { x = v; }, 7.0f, 1.0f))
            .AppendCallback(r.Mark("inner1"))
            .OnComplete(r.Mark("inner"));
    Sequence outer = r.m.CreateSequence();
    outer.AppendCallback(r.Mark("outer0"))
            .AppendInterval(0.5f)
            .Append(inner)
            .InsertCallback(1.0f, r.Mark("outer1"))
            .AppendCallback(r.Mark("outer2"))
            .OnComplete(r.Mark("outer"));
    // The inner sequence spans 0.5 to 1.5 on the outer timeline, so at 0.25 it has not begun.
    // Completing must still interleave both levels: `inner0` at 0.5, `outer1` at 1.0, `inner1` at
    // 1.5, then the completion of `inner`, and `outer2` behind it.
    r.Run(0.25f);
    outer.Complete(true);
    EXPECT_EQ(r.Names(),
              (std::vector<std::string>{"outer0", "inner0", "outer1", "inner1", "inner", "outer2", "outer"}));
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST(Sequence, CompleteWithoutCallbacksSkipsInnerOnesButEndsValuesAndRunsItsOwn) {
    Recorder r;
    float x = 0;
    Sequence inner = r.m.CreateSequence();
    inner.Append(r.m.To<float>([&] { return x; }, [&](float v) { x = v; }, 3.0f, 1.0f))
            .AppendCallback(r.Mark("inner1"));
    Sequence outer = r.m.CreateSequence();
    outer.Append(inner).AppendCallback(r.Mark("outer1")).OnComplete(r.Mark("outer"));
    // Completed before any update, so the inner tween has not started and still has to write its
    // end value. Passing false drops the callbacks placed on the timelines, but not the completion
    // callback of the sequence the call is made on.
    outer.Complete(false);
    EXPECT_EQ(r.Names(), (std::vector<std::string>{"outer"}));
    EXPECT_EQ(x, 3);
}

TEST(Sequence, EmptyAndCallbackOnlySequencesCompleteOnTheirFirstUpdate) {
    Recorder r;
    // The handles are temporaries; the manager keeps the sequences going without them. With no
    // length to play, both finish within the 0.01 s step, in order of creation.
    r.m.CreateSequence().AppendCallback(r.Mark("cb")).OnComplete(r.Mark("a"));
    r.m.CreateSequence().OnComplete(r.Mark("b"));
    r.Step(0.01f);
    EXPECT_EQ(r.Names(), (std::vector<std::string>{"cb", "a", "b"}));
}

TEST(Sequence, RefusesAdditionsAfterItStartedAndTweensAlreadyPlaced) {
    TweenManager m;
    float x = 0;
    Sequence s = m.CreateSequence();
    Tween t = m.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    s.Append(t);
    Sequence other = m.CreateSequence();
    other.Append(t);  // already placed: refused
    other.Append(s);
    s.Append(other);  // would contain itself: refused
    // The length comes from `s` alone; had `t` been accepted as well, it would be 2.0.
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    m.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    other.AppendInterval(3.0f);  // started: refused
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    // Operations on a nested handle do nothing; the sequence drives it.
    t.Kill();
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    // Killing the outermost sequence reaches down through `s` to `t`, which its own handle could
    // not end.
    other.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, AnEaseBendsTheWholeTimeline) {
    TweenManager m;
    float x = 0;
    Sequence s = m.CreateSequence();
    s.Append(m.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
            .SetEase(Ease::OutQuad);
    // The ease bends the sequence's time, not the value: OutQuad(0.5) = 1 - 0.5 * 0.5 = 0.75, so
    // the linear tween inside is shown at 0.75 s.
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    // An overshooting ease reaches the end early and stays there.
    float y = 0;
    Sequence b = m.CreateSequence();
    b.Append(m.To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
            .SetEase(Ease::OutBack);
    // OutBack gives about 1.08 at 0.7 and 1.01 at 0.9. Both lie past the end of the timeline, so
    // the eased time is held there and y must be exactly 1.
    m.Update(0.7f, 0.7f);
    EXPECT_EQ(y, 1);
    m.Update(0.2f, 0.2f);
    EXPECT_EQ(y, 1);
}

TEST(Sequence, DelayedSequenceWaitsThenRuns) {
    Recorder r;
    Sequence s = r.m.CreateSequence();
    s.AppendCallback(r.Mark("go")).AppendInterval(0.5f).SetDelay(1.0f).OnComplete(r.Mark("done"));
    // 19 frames end one frame short of the delay, which holds back even a callback placed at time
    // 0. The completion at 1.5 is the delay plus the interval.
    r.Run(0.95f);
    EXPECT_TRUE(r.events.empty());
    r.Run(0.1f);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_NEAR(r.events[0].second, 1.0, 1e-4);
    r.Run(0.5f);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_NEAR(r.events[1].second, 1.5, 1e-4);
}

// A prepended element goes in at time 0 and pushes the rest back by its own length: 0.5 for `p`,
// nothing for the callback. `j` then runs from 0 to 0.25 beside `p` and adds nothing to the total
// of 0.5 + 1.0.
TEST(Sequence, PrependPushesEverythingLater) {
    Recorder r;
    Sequence s = r.m.CreateSequence();
    s.Append(r.Piece("a", 1.0f))
            .AppendCallback(r.Mark("end"))
            .Prepend(r.Piece("p", 0.5f))
            .PrependCallback(r.Mark("first"))
            .Join(r.Piece("j", 0.25f));  // with the element added last: at the start
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    r.Run(2.0f);
    std::vector<Timing> expected{{"first", 0.05}, {"p+", 0.05}, {"j+", 0.05}, {"j-", 0.25},
                                 {"p-", 0.5},     {"a+", 0.5},  {"a-", 1.5},  {"end", 1.5}};
    ASSERT_EQ(r.events.size(), expected.size()) << ::testing::PrintToString(r.Names());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.events[i].first, expected[i].event) << i;
        EXPECT_NEAR(r.events[i].second, expected[i].time, 1e-4) << expected[i].event;
    }
}

}  // namespace
}  // namespace Platform::Tween

namespace Platform::Tween {
namespace {

TEST(Sequence, PausingActsOnTheOutermostSequenceOnly) {
    // outer > inner > tween, all targeting `tag`: pausing the outer one stops the value and every
    // nested handle reports it; pausing a nested handle, or the target (only nested tweens have
    // it), changes nothing; playing the outer one resumes where it stood.
    TweenManager m;
    m.SetWarnings(false);
    int tag = 0;
    float x = 0;
    Tween t = m.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    t.SetTarget(&tag);
    Sequence inner = m.CreateSequence().Append(t).SetTarget(&tag);
    Sequence outer = m.CreateSequence().AppendInterval(0.5f).Append(inner);
    // The interval uses up 0.5 s and the remaining 0.25 s pass through `inner` to the tween.
    m.Update(0.75f, 0.75f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);

    outer.Pause();
    for (int i = 0; i < 4; ++i)
        m.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(m.IsTweening(&tag));  // nested tweens do not count for their target
    EXPECT_EQ(m.Play(&tag), 0);
    m.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    t.Play();
    inner.Play();
    m.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);

    outer.Play();
    // The timeline goes on from 0.75 to 1.0, which is 0.5 into the tween. Had the six steps taken
    // while paused counted, it would already be past its end at 1.5.
    m.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);  // from where it stood: the paused time did not count
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(inner.IsPlaying());

    t.Pause();
    inner.Pause();
    EXPECT_EQ(m.Pause(&tag), 0);
    m.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.75f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(outer.IsPlaying());
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace Platform::Tween
