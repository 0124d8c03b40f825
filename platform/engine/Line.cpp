/*
 * Builds the stroke's triangles anew on each Render: the points go to screen space, each segment
 * becomes a quad half the width to either side, and each inner point gets a fan that fills the gap
 * at the bend. The setters store their value and call Dirty, and Render reads the stored fields.
 * Colours follow the distance along the screen polyline, so quads and fans that meet at a point
 * share its colour.
 */
#include "platform/engine/Line.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/RenderContext.hpp"

#include <cmath>
#include <numbers>

namespace Platform::Engine {

void Line::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    Dirty();
}
void Line::SetUseWorldSpace(bool v) {
    _worldSpace = v;
    Dirty();
}
void Line::SetWidth(float width) {
    // A negative or NaN width fails the comparison and becomes 0, which Render skips.
    _width = width > 0 ? width : 0;
    Dirty();
}
void Line::SetColors(Color start, Color end) {
    _start = start;
    _end = end;
    Dirty();
}
void Line::SetJoint(Joint j) {
    _joint = j;
    Dirty();
}

void Line::Render(RenderContext& context) {
    if (_points.size() < 2 || _width <= 0)
        return;
    Affine2 toScreen = _worldSpace ? context.WorldToScreen() : context.LocalToScreen(Object().Transform());
    // PixelScale averages the two axis scales, so the stroke has one thickness in every direction
    // even under uneven scaling.
    float half = _width * RenderContext::PixelScale(toScreen) / 2;
    Color tint = GetColor();
    tint.a *= context.Alpha();
    if (tint.a <= 0)
        return;

    std::vector<Vector2> p;
    p.reserve(_points.size());
    for (Vector2 v : _points)
        p.push_back(toScreen.Apply(v));
    std::vector<float> along(p.size(), 0);
    for (std::size_t i = 1; i < p.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(p[i - 1], p[i]);
    float total = along.back();
    auto colorAt = [&](std::size_t i) {
        // Points 0, 30 and 100 pixels along give t = 0, 0.3 and 1. If all points coincide, the
        // index share avoids dividing 0 by 0.
        float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(p.size() - 1);
        return Color::Lerp(_start, _end, t) * tint;
    };

    std::vector<RenderVertex> v;
    std::vector<int> idx;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        Vector2 d = p[i + 1] - p[i];
        float len = d.Length();
        // Too short to have a usable direction; the division by len below needs this guard.
        if (len < 1e-4f)
            continue;
        // The segment's normal at half width: d = (10, 0) with half = 2 gives (0, 2).
        Vector2 n{-d.y / len * half, d.x / len * half};
        Color c0 = colorAt(i), c1 = colorAt(i + 1);
        int b = static_cast<int>(v.size());
        v.push_back({p[i] + n, c0, {}});
        v.push_back({p[i] - n, c0, {}});
        v.push_back({p[i + 1] - n, c1, {}});
        v.push_back({p[i + 1] + n, c1, {}});
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    if (_joint != Joint::None) {
        int segments = _joint == Joint::Round ? 12 : 4;
        float startAngle = _joint == Joint::Round ? 0 : std::numbers::pi_v<float> / 4;
        // Square corners sit at 45 degrees, so half = 5 needs radius 7.07 to reach (5, 5).
        float radius = _joint == Joint::Round ? half : half * std::numbers::sqrt2_v<float>;
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            Color c = colorAt(i);
            int centre = static_cast<int>(v.size());
            v.push_back({p[i], c, {}});
            for (int s = 0; s < segments; ++s) {
                float a = startAngle +
                          2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
                v.push_back({p[i] + Vector2{std::cos(a) * radius, std::sin(a) * radius}, c, {}});
            }
            for (int s = 0; s < segments; ++s) {
                // The modulo joins the last rim vertex back to the first, closing the fan.
                idx.insert(idx.end(), {centre, centre + 1 + s, centre + 1 + (s + 1) % segments});
            }
        }
    }
    context.DrawTriangles(v, idx, nullptr, GetMaterial().get());
}

}  // namespace Platform::Engine
