#pragma once
// The curves behind the game's motion: sampled quadratic and cubic Bezier curves, and the smooth
// curve through a list of points (the cubic spline with continuous first and second
// derivatives) that the dial's connector line and the tutorial hand's trace follow.
//
// Pure functions: they read their arguments and append to, or fill, the list they are given,
// so callers can keep one pre-sized list and reuse it every frame.
#include "platform/engine/Math.hpp"

#include <vector>

namespace Tindrel::Math {

class MathUtil {
public:
    using Vector3 = Platform::Engine::Vector3;

    // Appends `countPoints` samples of the quadratic curve (p0, p1 control, p2) at
    // t = k / (countPoints - 1): the first is p0 and the last p2. One point gives p0.
    static void QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, int countPoints, std::vector<Vector3>& points);

    // Appends `countPoints` samples of the cubic curve (p0, p1, p2 controls, p3), spaced as above.
    static void CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int countPoints,
                            std::vector<Vector3>& points);

    // Clears `path` and fills it with the smooth curve through `points`: nothing for fewer than
    // two points; for two, steps + 1 points on the straight segment; for more, `steps` samples of
    // each segment's cubic (joints appear twice: a segment's last sample is the next one's first),
    // ending exactly on the last point. `steps` below 1 counts as 1.
    static void CalcBeziePath(const std::vector<Vector3>& points, int steps, std::vector<Vector3>& path);

    // The two control points of every segment of the smooth curve through `points` (n points
    // give n - 1 entries in each list; both lists are replaced). Two points give the straight
    // segment's thirds. Fewer than two is a caller's mistake: "Incorrect count of points" is
    // logged, both lists stay empty and the answer is false.
    static bool CalcBezierControlPoints(const std::vector<Vector3>& points, std::vector<Vector3>& p1,
                                        std::vector<Vector3>& p2);

    // Solves, per coordinate, the tridiagonal system of the control points: 2 on the first
    // diagonal entry, 4 on the inner ones, 3.5 on the last, 1 on both off-diagonals. One
    // equation reads 2 x = r.
    static std::vector<Vector3> Solve(const std::vector<Vector3>& rhs);
};

}  // namespace Tindrel::Math
