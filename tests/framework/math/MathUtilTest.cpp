/*
 * Checks curve sampling and smooth paths against values worked out by hand or from the defining
 * equations. Single curves come first, then paths through points, and last the control points and
 * the linear system solver. End points are compared exactly where samples must meet them, and
 * interior values within a tolerance. Note which calls append to the output vector and which clear
 * it, since several tests fill it beforehand to tell the two apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/math/MathUtil.hpp"
#include "framework/math/QuadraticBezier.hpp"
#include "support/LogCapture.hpp"

namespace {

using Platform::Engine::Vector3;
using Tindrel::Math::MathUtil;
using Tindrel::Math::Bezier::QuadraticBezier;

// Compares each component separately, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuadraticBezierTest, ValueFollowsTheBernsteinFormAndMeetsItsEnds) {
    const Vector3 s{0, 0, 1}, c{2, 4, 1}, e{4, 0, 1};
    QuadraticBezier curve(s, c, e);
    ExpectNear(curve.GetValue(0), s);
    ExpectNear(curve.GetValue(1), e);
    // (1-t)^2 s + 2(1-t)t c + t^2 e at t = 0.5: 0.25 s + 0.5 c + 0.25 e.
    ExpectNear(curve.GetValue(0.5f), {2, 2, 1});
    // The static form gives the same curve without an object. At t = 0.25 the weights are 0.5625,
    // 0.375 and 0.0625, so x = 0.75 + 0.25 = 1 and y = 4 * 0.375 = 1.5.
    ExpectNear(QuadraticBezier::GetValue(s, c, e, 0.25f), {1, 1.5f, 1});
}

TEST(MathUtilTest, QuadraticSamplesAppendTheirCountEndingOnTheEnd) {
    std::vector<Vector3> points{{9, 9, 9}};
    const Vector3 p0{0, 0, 0}, p1{1, 3, 0}, p2{5, 1, 0};
    MathUtil::QuadraticBezier(p0, p1, p2, 10, points);
    ASSERT_EQ(points.size(), 11u);  // appended after what was there
    ExpectNear(points[0], {9, 9, 9});
    EXPECT_EQ(points[1], p0);
    EXPECT_EQ(points[10], p2);
    // Ten samples divide the curve into nine steps. Index 4 is the fourth sample because one
    // element was there before, hence t = 3/9.
    ExpectNear(points[4], QuadraticBezier::GetValue(p0, p1, p2, 3.0f / 9.0f));
}

TEST(MathUtilTest, CubicSamplesMatchTheCubicForm) {
    std::vector<Vector3> points;
    const Vector3 p0{0, 0, 0}, p1{0, 3, 0}, p2{3, 3, 0}, p3{3, 0, 0};
    // Three samples fall on t = 0, 0.5 and 1. The middle one has x = (9 + 3) / 8 = 1.5 and y = (9
    // + 9) / 8 = 2.25.
    MathUtil::CubicBezier(p0, p1, p2, p3, 3, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], p0);
    // t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8.
    ExpectNear(points[1], {1.5f, 2.25f, 0});
    EXPECT_EQ(points[2], p3);
}

TEST(MathUtilTest, PathThroughTwoPointsIsTheStraightSegment) {
    std::vector<Vector3> path{{7, 7, 7}};
    const Vector3 a{1, 2, 0}, b{4, -1, 0};
    MathUtil::CalcBeziePath({a, b}, 30, path);
    // Two points are a special case: 30 steps give 31 points, both ends included. Longer paths get
    // exactly the requested number of points per segment.
    ASSERT_EQ(path.size(), 31u);  // the old content is cleared
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    for (std::size_t i = 0; i < path.size(); ++i) {
        ExpectNear(path[i], Vector3::Lerp(a, b, static_cast<float>(i) / 30.0f));
    }
}

TEST(MathUtilTest, PathThroughThreePointsRepeatsTheJointAndEndsOnTheLastPoint) {
    std::vector<Vector3> path;
    const Vector3 p0{0, 0, 0}, p1{2, 3, 0}, p2{5, 1, 0};
    MathUtil::CalcBeziePath({p0, p1, p2}, 30, path);
    // Two segments of 30 samples each include both of their ends, so the joint is stored as the
    // last sample of one and the first of the next, at 29 and 30.
    ASSERT_EQ(path.size(), 60u);
    EXPECT_EQ(path.front(), p0);
    EXPECT_EQ(path[29], p1);
    EXPECT_EQ(path[30], p1);
    EXPECT_EQ(path.back(), p2);
}

// The output is cleared even when no path can be made, so a caller never keeps points from an
// earlier one.
TEST(MathUtilTest, PathHasNothingForFewerThanTwoPoints) {
    std::vector<Vector3> path{{1, 1, 1}};
    MathUtil::CalcBeziePath({{3, 3, 0}}, 30, path);
    EXPECT_TRUE(path.empty());
    MathUtil::CalcBeziePath({}, 30, path);
    EXPECT_TRUE(path.empty());
}

TEST(MathUtilTest, SmoothPathThroughEvenCollinearPointsStaysOnTheirLine) {
    std::vector<Vector3> points;
    for (int i = 0; i < 6; ++i) {
        // The points run from (1, 3) to (11, -2) in equal steps, giving five segments of 15
        // samples.
        points.push_back({1.0f + 2.0f * i, 3.0f - 1.0f * i, 0.5f});
    }
    std::vector<Vector3> path;
    MathUtil::CalcBeziePath(points, 15, path);
    ASSERT_EQ(path.size(), 5u * 15u);
    for (const Vector3& p : path) {
        // On y = 3 - (x - 1) / 2, between the end points, at the points' z.
        EXPECT_NEAR(p.y, 3.0f - (p.x - 1.0f) / 2.0f, 1e-4f);
        // The bounds on x catch a curve that stays on the line but swings out beyond its end
        // points.
        EXPECT_GE(p.x, 1.0f - 1e-4f);
        EXPECT_LE(p.x, 11.0f + 1e-4f);
        EXPECT_NEAR(p.z, 0.5f, 1e-6f);
    }
}

TEST(MathUtilTest, ControlPointsGiveCurveContinuousInSlopeAndBend) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 3, 0}, {4, 1, 0}, {6, 0, 0}};
    std::vector<Vector3> first, second;
    ASSERT_TRUE(MathUtil::CalcBezierControlPoints(points, first, second));
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    // Visits the inner points only, where two segments meet. The constant factors of the
    // derivatives, 3 and 6, are the same on both sides and are left out.
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        const Vector3 joint = points[i + 1];
        // First derivative: second[i] and first[i + 1] mirror each other about the joint.
        ExpectNear(joint - second[i], first[i + 1] - joint);
        // Second derivative: p_i - 2 second + ... equal on both sides of the joint.
        ExpectNear(first[i] - second[i] * 2 + joint, joint - first[i + 1] * 2 + second[i + 1]);
    }
    // Natural ends: no bend at the first and last points.
    ExpectNear(points[0] - first[0] * 2 + second[0], {0, 0, 0});
    ExpectNear(first[3] - second[3] * 2 + points[4], {0, 0, 0});
}

// Builds the right-hand side from a known solution, so the expected answer needs no second solver.
// The first row, for example, is 2 * (1, -2, 0.5) + (3, 1, 0) = (5, -3, 1). The x, y and z
// components are three separate systems solved together.
TEST(MathUtilTest, SolveInvertsTheTridiagonalSystem) {
    const std::vector<Vector3> x{{1, -2, 0.5f}, {3, 1, 0}, {-1, 4, 2}, {2, 2, -3}};
    // r = A x with 2, 4, 4, 3.5 on the diagonal and 1 beside it.
    const std::vector<Vector3> r{
            x[0] * 2 + x[1],
            x[0] + x[1] * 4 + x[2],
            x[1] + x[2] * 4 + x[3],
            x[2] + x[3] * 3.5f,
    };
    const std::vector<Vector3> solved = MathUtil::Solve(r);
    ASSERT_EQ(solved.size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        ExpectNear(solved[i], x[i]);
    }
}

TEST(MathUtilTest, ControlPointsOfTooFewPointsAreRefusedWithALogLine) {
    TestSupport::LogCapture log;
    // One vector starts with an element to show that a refusal also empties the outputs.
    std::vector<Vector3> first{{1, 1, 1}}, second;
    EXPECT_FALSE(MathUtil::CalcBezierControlPoints({{1, 2, 3}}, first, second));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "Incorrect count of points"), 1u);
}

}  // namespace
