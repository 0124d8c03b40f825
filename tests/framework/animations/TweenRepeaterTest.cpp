#include "framework/animations/TweenHelper.hpp"
#include "framework/animations/TweenRepeater.hpp"

#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

namespace Tindrel::Animations {
namespace {

using Platform::Tween::Sequence;
using Platform::Tween::TweenManager;

// One run lasts 1 s and counts itself at its end; a delay of 0.5 s precedes each run.
struct RepeaterFixture : ::testing::Test {
    TweenManager tweens;
    int runs = 0;
    int finals = 0;
    float value = 0;
    TweenRepeater repeater;

    void SetUp() override {
        Sequence run = tweens.CreateSequence();
        run.Append(tweens.FromTo<float>([this](float v) { value = v; }, 0.0f, 1.0f, 1.0f)
                           .SetEase(Platform::Tween::Ease::Linear))
                .AppendCallback([this] { ++runs; });
        repeater = TweenHelper::TweenRepeater(run).OnComplete([this] { ++finals; });
        repeater.Tween().SetDelay(0.5f);
    }
    // In frames of 0.25 s: a restart happens at the end of the frame that completed the run.
    void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) {
            tweens.Update(0.25f, 0.25f);
        }
    }
};

TEST_F(RepeaterFixture, RepeatsWithItsDelayUntilCompleted) {
    Step(0.25f);
    EXPECT_EQ(runs, 0);
    Step(1.25f);  // 1.5: the first run (after its delay) has ended
    EXPECT_EQ(runs, 1);
    Step(0.25f);  // 1.75: the restart put the start value back and waits its delay again
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5f);  // 2.25: 0.25 into the second run
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    Step(6.0f);
    EXPECT_EQ(runs, 5);  // 8.25 s: five runs of 1.5 s
    EXPECT_EQ(finals, 0);
    EXPECT_TRUE(repeater.Tween().IsActive());
}

TEST_F(RepeaterFixture, CompleteDuringTheThirdRunFinishesItThenStops) {
    Step(3.0f);  // two runs
    Step(1.0f);  // 0.5 into the third run
    EXPECT_EQ(runs, 2);
    repeater.Complete();
    Step(0.25f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(finals, 0);
    Step(0.25f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(finals, 1);
    Step(5.0f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(finals, 1);
    EXPECT_FALSE(repeater.Tween().IsActive());
}

struct FastCase {
    bool withCallback;
    int runsAfter;
};

class RepeaterFastTest : public RepeaterFixture, public ::testing::WithParamInterface<FastCase> {};

TEST_P(RepeaterFastTest, FastCompleteEndsTheRunNow) {
    Step(3.0f);
    Step(1.0f);  // 0.5 into the third run
    repeater.FastComplete(GetParam().withCallback);
    EXPECT_EQ(runs, GetParam().runsAfter);
    EXPECT_EQ(finals, 1);  // the repeater's own final callback always runs
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(5.0f);
    EXPECT_EQ(runs, GetParam().runsAfter);
    EXPECT_EQ(finals, 1);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, RepeaterFastTest, ::testing::Values(FastCase{true, 3}, FastCase{false, 2}));

}  // namespace
}  // namespace Tindrel::Animations
