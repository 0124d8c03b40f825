/*
 * Samples Bezier curves at even steps of t and joins a list of points with a smooth chain of
 * cubics. CalcBeziePath gets its controls from CalcBezierControlPoints, which sets up one equation
 * per segment, lets Solve find the first controls and derives the second ones from them. The two
 * samplers append to their list, which is how the segments build up into one path.
 */
#include "framework/math/MathUtil.hpp"

#include "framework/math/QuadraticBezier.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cstddef>

namespace Tindrel::Math {

namespace {

using Vector3 = Platform::Engine::Vector3;

Vector3 CubicValue(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

// t of sample k of count: the ends land exactly on 0 and 1.
float SampleT(int k, int count) { return count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f; }

}  // namespace

void MathUtil::QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, int countPoints, std::vector<Vector3>& points) {
    for (int k = 0; k < countPoints; ++k) {
        points.push_back(Bezier::QuadraticBezier::GetValue(p0, p1, p2, SampleT(k, countPoints)));
    }
    // The last sample is the end itself, not a value rounded on the way there.
    if (countPoints > 1) {
        points.back() = p2;
    }
}

void MathUtil::CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int countPoints,
                           std::vector<Vector3>& points) {
    for (int k = 0; k < countPoints; ++k) {
        points.push_back(CubicValue(p0, p1, p2, p3, SampleT(k, countPoints)));
    }
    // A single sample stays at p0. The check also protects earlier entries: with a count of zero
    // nothing was appended, and back() would be the caller's own last point.
    if (countPoints > 1) {
        points.back() = p3;
    }
}

void MathUtil::CalcBeziePath(const std::vector<Vector3>& points, int steps, std::vector<Vector3>& path) {
    // The path must be a different list from the points, since clearing it would empty the input.
    path.clear();
    steps = std::max(steps, 1);
    if (points.size() < 2) {
        return;
    }
    if (points.size() == 2) {
        const Vector3 from = points[0];
        const Vector3 delta = points[1] - points[0];
        // The loop stops short of the end, which is then pushed exactly: 3 steps give 0, 1/3 and
        // 2/3 of the way, then the second point.
        for (int i = 0; i < steps; ++i) {
            path.push_back(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        path.push_back(points[1]);
        return;
    }
    std::vector<Vector3> first;
    std::vector<Vector3> second;
    if (!CalcBezierControlPoints(points, first, second)) {
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        CubicBezier(points[i], first[i], second[i], points[i + 1], steps, path);
    }
}

bool MathUtil::CalcBezierControlPoints(const std::vector<Vector3>& points, std::vector<Vector3>& p1,
                                       std::vector<Vector3>& p2) {
    p1.clear();
    p2.clear();
    if (points.size() < 2) {
        LOG_ERROR("CalcBezierControlPoints: Incorrect count of points ({})", points.size());
        return false;
    }
    const std::size_t n = points.size() - 1;
    if (n == 1) {
        // One segment: the straight line, its controls at the thirds.
        p1.push_back((points[0] * 2 + points[1]) / 3);
        p2.push_back((points[0] + points[1] * 2) / 3);
        return true;
    }
    std::vector<Vector3> rhs(n);
    // The equations ask for equal first and second derivatives where segments meet and a zero
    // second derivative at both ends of the curve. This row is the start condition.
    rhs[0] = points[0] + points[1] * 2;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        rhs[i] = points[i] * 4 + points[i + 1] * 2;
    }
    // The end row is halved so that its off-diagonal entry is 1 as in the other rows, which leaves
    // the 3.5 that Solve uses on the diagonal.
    rhs[n - 1] = (points[n - 1] * 8 + points[n]) / 2;
    p1 = Solve(rhs);
    p2.resize(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A joint lies midway between the controls on its two sides, which keeps the direction and
        // speed continuous: on one axis, a joint at 10 with the next control at 13 gives 7.
        p2[i] = points[i + 1] * 2 - p1[i + 1];
    }
    p2[n - 1] = (points[n] + p1[n - 1]) / 2;
    return true;
}

std::vector<Vector3> MathUtil::Solve(const std::vector<Vector3>& rhs) {
    const std::size_t m = rhs.size();
    std::vector<Vector3> x(m);
    if (m == 0) {
        return x;
    }
    std::vector<float> tmp(m, 0.0f);
    float b = 2;
    x[0] = rhs[0] / b;
    for (std::size_t i = 1; i < m; ++i) {
        tmp[i] = 1 / b;
        // Forward elimination: b is the row's pivot after the previous row is subtracted. Three
        // rows give 2, 3.5 and about 3.21; after the first, pivots stay at 3 or more, so the
        // division never meets zero.
        b = (i < m - 1 ? 4.0f : 3.5f) - tmp[i];
        x[i] = (rhs[i] - x[i - 1]) / b;
    }
    // Back substitution from the second-last row to the first. The test comes before the
    // decrement, so the unsigned index ends at 0 and a single equation skips the loop.
    for (std::size_t i = m - 1; i-- > 0;) {
        x[i] = x[i] - x[i + 1] * tmp[i + 1];
    }
    return x;
}

}  // namespace Tindrel::Math
