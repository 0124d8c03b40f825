/*
 * Checks the easing curves and the punch curve as plain functions of time: at tabulated points, at
 * and beyond both ends, and at their peaks. Ends are compared exactly, since a finished tween
 * should land on its target, while points between them get a small tolerance.
 */
#include "platform/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform::Tween {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseAtPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtPoints, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << "t = " << c.t;
}

// Reference values worked out from the closed forms (overshoot 1.70158).
INSTANTIATE_TEST_SUITE_P(
        Table, EaseAtPoints,
        ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                          EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InOutSine, 0.75f, 0.8535534f},
                          EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                          EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                          EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                          EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                          EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::InOutBack, 0.75f, 1.0996818f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so it relies on Linear being first, InOutBack last and no gaps
    // between them.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        // Times outside 0 to 1 are held at the nearer end.
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.0f) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), -0.5f), 0.0f) << e;
    }
    // Not a number counts as the start, so it cannot spread into the animated value.
    EXPECT_EQ(Evaluate(Ease::OutBack, std::nanf("")), 0.0f);
}

TEST(Ease, OutBackOvershootsByTheGivenAmount) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.002f);  // the classic overshoot peaks at 10%
    // With an overshoot of 0 the standard formula becomes a plain cubic, 0.875 at the middle
    // against about 1.088.
    EXPECT_LT(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutBack, 0.5f));
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

TEST(PunchCurve, SwingsAndComesBackToZero) {
    EXPECT_EQ(PunchCurve(0.0f, 1, 1.0f), 0.0f);
    EXPECT_EQ(PunchCurve(1.0f, 1, 1.0f), 0.0f);
    EXPECT_NEAR(PunchCurve(0.5f, 1, 1.0f), 1.0f, 1e-6f);  // one swing: full punch halfway
    // Four swings: out, back past the start, out, back; each smaller than the one before.
    EXPECT_NEAR(PunchCurve(0.125f, 4, 1.0f), 1.0f, 1e-5f);
    // Each swing takes a quarter of the time and peaks in its middle, losing a quarter of the
    // punch each time: 1, -0.75, 0.5, -0.25.
    EXPECT_NEAR(PunchCurve(0.375f, 4, 1.0f), -0.75f, 1e-5f);
    EXPECT_NEAR(PunchCurve(0.625f, 4, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(PunchCurve(0.875f, 4, 1.0f), -0.25f, 1e-5f);
    // No elasticity: never past the start.
    EXPECT_NEAR(PunchCurve(0.375f, 4, 0.0f), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace Platform::Tween
