#pragma once
// How the tweening library combines values of a tweened type: interpolation, sums,
// differences, scaling and distance (for paths). The general form works for any type with
// + - and * float (floats, the engine's vectors); colours combine channel by channel. Another
// type can be tweened by specialising this template.
#include "platform/engine/Math.hpp"

#include <cmath>

namespace Platform::Tween {

template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Mul(const T& a, float s) { return a * s; }
    static float Distance(const T& a, const T& b) {
        if constexpr (requires { T::Distance(a, b); }) {
            return T::Distance(a, b);
        } else {
            return static_cast<float>(std::fabs(a - b));
        }
    }
};

template <>
struct TweenValue<Engine::Color> {
    using C = Engine::Color;
    static C Lerp(const C& a, const C& b, float t) { return C::Lerp(a, b, t); }
    static C Add(const C& a, const C& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static C Sub(const C& a, const C& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static C Mul(const C& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    static float Distance(const C& a, const C& b) {
        C d = Sub(a, b);
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

}  // namespace Platform::Tween
