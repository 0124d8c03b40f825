/*
 * Checks what callbacks may do to the TweenManager that is calling them: kill, complete or restart
 * their own tween or sequence, stop another one, start new ones, or throw. Time moves only through
 * Update with fixed steps, so the frame in which each callback runs can be worked out by hand. The
 * tests then compare the logged order, the animated values and whether the handles are still
 * active.
 */
#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Tween {
namespace {

// The accessors capture this, so a Value must stay where it is and outlive the tweens that use it.
struct Value {
    float v = 0;
    Getter<float> Get() {
        return [this] { return v; };
    }
    Setter<float> Set() {
        return [this](float x) { v = x; };
    }
};

TEST(CallbackSafety, ATweenMayKillItselfFromItsUpdateCallback) {
    TweenManager m;
    Value a;
    Tween t;
    int updates = 0;
    bool killed = false;
    // The handle is assigned before the update callback is added, since that callback captures t
    // by reference and kills through it.
    t = m.To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { killed = true; });
    t.OnUpdate([&] {
        ++updates;
        if (a.v >= 0.5f) {
            t.Kill();
        }
    });
    // The value reaches 0.25 and then 0.5, where the second update kills the tween; the other
    // eight frames must not call back again.
    for (int i = 0; i < 10; ++i) {
        m.Update(0.25f, 0.25f);
    }
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
}

TEST(CallbackSafety, KillingATweenLaterInTheSameFrameStopsItBeforeItMoves) {
    TweenManager m;
    Value a;
    Value b;
    Tween second;
    m.To<float>(a.Get(), a.Set(), 1.0f, 0.5f).OnComplete([&] { second.Kill(); });
    // Created after the first tween and so stepped after it: the first one completes in this very
    // frame and kills this one before it has moved.
    second = m.To<float>(b.Get(), b.Set(), 1.0f, 2.0f);
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(a.v, 1);
    EXPECT_EQ(b.v, 0);
    EXPECT_FALSE(second.IsActive());
}

TEST(CallbackSafety, ASequenceCallbackMayCompleteItsOwnSequence) {
    // The end step of an outcome animation clears the preview, which completes every tween of
    // the preview, this sequence included.
    TweenManager m;
    int owner = 0;
    std::vector<std::string> log;
    Value a;
    Sequence s = m.CreateSequence();
    s.SetTarget(&owner)
            .Append(m.To<float>(a.Get(), a.Set(), 1.0f, 0.5f))
            .AppendCallback([&] {
                log.push_back("clear");
                EXPECT_EQ(m.Complete(&owner, true), 1);
                EXPECT_EQ(m.Complete(&owner, true), 0);  // already asked for: nothing more to do
            })
            .AppendInterval(0.5f)
            .AppendCallback([&] { log.push_back("late"); })
            .OnComplete([&] { log.push_back("done"); });
    // 0.6 s passes the callback at 0.5 s but not the end at 1.0 s, so "late" and "done" can only
    // come from the Complete call.
    m.Update(0.6f, 0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "late", "done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(m.IsTweening(&owner));
}

TEST(CallbackSafety, ASequenceCallbackMayKillItsOwnSequence) {
    TweenManager m;
    Value a;
    std::vector<std::string> log;
    Sequence s = m.CreateSequence();
    s.AppendCallback([&] {
         log.push_back("first");
         s.Kill();
     })
            .AppendCallback([&] { log.push_back("second"); })
            .Append(m.To<float>(a.Get(), a.Set(), 1.0f, 0.5f))
            .OnComplete([&] { log.push_back("done"); });
    // The step is longer than the whole sequence, so without the kill both the second callback and
    // the tween would have run.
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(a.v, 0);
    EXPECT_EQ(m.AliveCount(), 0);
}

TEST(CallbackSafety, CompletionCallbackMayRestartItsTweenForEver) {
    // A repeater: the wrapped tween restarts itself from its completion callback until told to
    // run a final action instead.
    TweenManager m;
    Value a;
    int runs = 0;
    bool finished = false;
    bool stop = false;
    Sequence s = m.CreateSequence();
    // One run lasts 1.5 s, the delay of 0.5 s plus the tween of 1 s, and a restart goes through
    // the delay again.
    s.Append(m.To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetEase(Ease::Linear)).SetDelay(0.5f);
    std::function<void()> again = [&] {
        ++runs;
        if (stop) {
            finished = true;
        } else {
            s.Restart();
        }
    };
    s.OnComplete(again);
    for (int i = 0; i < 12; ++i) {
        m.Update(0.25f, 0.25f);  // 3 s: two runs of 1.5 s
    }
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(s.IsActive());
    m.Update(0.75f, 0.75f);  // halfway through the third run (after its delay again)
    // 0.75 s less the delay leaves 0.25 s of a linear tween lasting 1 s.
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    stop = true;
    // Takes the third run to 1.75 s, past its end; with no restart this time, the sequence is
    // allowed to finish.
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(s.IsActive());
}

TEST(CallbackSafety, CompletingByTargetAgainAndAgainCatchesTweensStartedByCompletions) {
    TweenManager m;
    int owner = 0;
    Value a;
    Value b;
    bool secondDone = false;
    m.To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetTarget(&owner).OnComplete([&] {
        m.To<float>(b.Get(), b.Set(), 2.0f, 1.0f).SetTarget(&owner).OnComplete([&] { secondDone = true; });
    });
    int passes = 0;
    // The first pass completes the first tween, whose callback starts a second for the same owner,
    // and a later pass catches that one. The limit of 10 ends the loop if the count never drops to
    // 0.
    while (m.Complete(&owner, false) > 0 && passes < 10) {
        ++passes;
    }
    EXPECT_GE(passes, 1);
    EXPECT_LT(passes, 10);
    EXPECT_EQ(a.v, 1);
    EXPECT_EQ(b.v, 2);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(m.IsTweening(&owner));
}

TEST(CallbackSafety, ThrowingCallbacksAreLoggedAndTheRestGoesOn) {
    TweenManager m;
    Value a;
    bool after = false;
    Sequence s = m.CreateSequence();
    // The exception must not leave Update, nor keep the next callback or the unrelated tween from
    // running.
    s.AppendCallback([] { throw std::runtime_error("boom"); }).AppendCallback([&] { after = true; });
    m.To<float>(a.Get(), a.Set(), 1.0f, 0.5f);
    m.Update(1.0f, 1.0f);
    EXPECT_TRUE(after);
    EXPECT_EQ(a.v, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST(CallbackSafety, TweensCreatedInACallbackStartOnTheNextFrame) {
    TweenManager m;
    Value a;
    Value b;
    m.To<float>(a.Get(), a.Set(), 1.0f, 0.5f).OnComplete([&] {
        m.To<float>(b.Get(), b.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    m.Update(0.5f, 0.5f);
    // The new tween gets no share of the frame it was created in; the next 0.5 s take it halfway.
    EXPECT_EQ(b.v, 0);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
}

TEST(CallbackSafety, KillWithCompleteAndRestartFromInsideTheOwnSequence) {
    TweenManager m;
    std::vector<std::string> log;
    Sequence a = m.CreateSequence();
    a.AppendCallback([&] {
         log.push_back("a0");
         a.Kill(true);  // finishes the run first: the rest of the callbacks and the completion
     })
            .AppendInterval(1.0f)
            .AppendCallback([&] { log.push_back("a1"); })
            .OnComplete([&] { log.push_back("a-done"); });
    // Only 0.1 s pass, so "a1", due at 1 s, is reached by the kill and not by time.
    m.Update(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "a-done"}));
    EXPECT_FALSE(a.IsActive());

    log.clear();
    int runs = 0;
    Sequence b = m.CreateSequence();
    b.AppendInterval(0.5f).AppendCallback([&] {
        log.push_back("b");
        if (++runs < 3) {
            b.Restart();  // takes effect right after this step
        }
    });
    // 2 s leave room for three runs of 0.5 s; the third does not restart, so the sequence ends.
    for (int i = 0; i < 8; ++i) {
        m.Update(0.25f, 0.25f);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "b"}));
    EXPECT_FALSE(b.IsActive());
}

}  // namespace
}  // namespace Platform::Tween
