#pragma once
// One quadratic Bezier curve: the arc a shuffled tile, a flying letter or a hint token follows
// from its start, bent towards a control point, to its end.
#include "platform/engine/Math.hpp"

namespace Tindrel::Math::Bezier {

class QuadraticBezier {
public:
    using Vector3 = Platform::Engine::Vector3;

    QuadraticBezier(Vector3 start, Vector3 control, Vector3 end) : _start(start), _control(control), _end(end) {}

    // The curve's point at t (0 = start, 1 = end); t outside 0..1 extrapolates.
    Vector3 GetValue(float t) const { return GetValue(_start, _control, _end, t); }

    static Vector3 GetValue(Vector3 start, Vector3 control, Vector3 end, float t) {
        const float u = 1 - t;
        return start * (u * u) + control * (2 * u * t) + end * (t * t);
    }

    Vector3 Start() const { return _start; }
    Vector3 Control() const { return _control; }
    Vector3 End() const { return _end; }

private:
    Vector3 _start;
    Vector3 _control;
    Vector3 _end;
};

}  // namespace Tindrel::Math::Bezier
