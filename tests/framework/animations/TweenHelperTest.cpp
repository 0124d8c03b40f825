/*
 * Checks the colour constants and the sequence helpers of TweenHelper against a local TweenManager
 * that moves only when a test calls Update. The FullComplete tests write callback names into a
 * journal, so they check the order in which callbacks run as well as which ones run. Their
 * callbacks start further tweens on the target being completed, which is the case FullComplete has
 * to follow to its end.
 */
#include "framework/animations/TweenHelper.hpp"

#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tindrel::Animations {
namespace {

using Platform::Tween::Sequence;
using Platform::Tween::TweenManager;

TEST(TweenHelperTest, ColoursAndTransparentColor) {
    EXPECT_EQ(TweenHelper::TransparentWhiteColor, (Platform::Engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(TweenHelper::TransparentBlackColor, (Platform::Engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(TweenHelper::BlackColor, (Platform::Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(TweenHelper::WhiteColor, (Platform::Engine::Color{1, 1, 1, 1}));
    // Red, green and blue pass through unchanged; just the alpha, 0.8 here, becomes 0.
    EXPECT_EQ(TweenHelper::TransparentColor({0.2f, 0.4f, 0.6f, 0.8f}), (Platform::Engine::Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST(TweenHelperTest, SpecialSequenceWithNothingAppendedStillCompletes) {
    TweenManager tweens;
    int completed = 0;
    Sequence sequence = TweenHelper::SpecialSequence(tweens);
    sequence.OnComplete([&] { ++completed; });
    tweens.Update(0.0f, 0.0f);
    // The sequence has no length of its own, so 0.01 s is enough to reach its end; the count of 1
    // also rules out a second completion.
    tweens.Update(0.01f, 0.01f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence.IsActive());
}

// A nested sequence whose callbacks start more tweens on the same target, twice over:
// one pass of the tween library's Complete would leave the later ones running.
TEST(TweenHelperTest, FullCompleteFinishesWhatCompletionCallbacksStart) {
    TweenManager tweens;
    int target = 0;
    std::vector<std::string> journal;
    float value = 0;

    auto makeThird = [&] {
        tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, 5.0f)
                .SetTarget(&target)
                .OnComplete([&] { journal.push_back("third"); });
    };
    // The second link of the chain: its completion starts the third tween on the same target, so
    // that one does not exist until this sequence has ended.
    auto makeSecond = [&] {
        Sequence s = tweens.CreateSequence();
        s.AppendInterval(4).AppendCallback([&] { journal.push_back("second step"); });
        s.SetTarget(&target).OnComplete([&] {
            journal.push_back("second");
            makeThird();
        });
    };
    Sequence inner = tweens.CreateSequence();
    inner.AppendInterval(2).AppendCallback([&] { journal.push_back("inner step"); });
    Sequence outer = tweens.CreateSequence();
    outer.Append(inner).AppendCallback([&] { journal.push_back("outer step"); }).AppendInterval(3);
    outer.SetTarget(&target).OnComplete([&] {
        journal.push_back("outer");
        makeSecond();
    });
    // Another target is left alone.
    int other = 0;
    bool otherDone = false;
    tweens.Interval(10).SetTarget(&other).OnComplete([&] { otherDone = true; });

    tweens.Update(0.5f, 0.5f);
    // The result counts what was completed on the target: outer, second and third make 3. The
    // inner sequence is part of outer and adds nothing to the count, though its step still runs.
    EXPECT_EQ(TweenHelper::FullComplete(tweens, &target, true), 3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"inner step", "outer step", "outer", "second step", "second", "third"}));
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_FALSE(otherDone);
    EXPECT_TRUE(tweens.IsTweening(&other));
}

TEST(TweenHelperTest, FullCompleteWithoutCallbacksSilencesInnerStepsOnly) {
    TweenManager tweens;
    int target = 0;
    std::vector<std::string> journal;
    Sequence outer = tweens.CreateSequence();
    outer.AppendInterval(1).AppendCallback([&] { journal.push_back("step"); }).AppendInterval(1);
    outer.SetTarget(&target).OnComplete([&] {
        journal.push_back("outer");
        tweens.Interval(1).SetTarget(&target).OnComplete([&] { journal.push_back("late"); });
    });
    // With false, the callback appended as a step is skipped, while OnComplete still runs. So
    // outer starts the late interval, which is finished as well, and the count is 2.
    EXPECT_EQ(TweenHelper::FullComplete(tweens, &target, false), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "late"}));
}

}  // namespace
}  // namespace Tindrel::Animations
