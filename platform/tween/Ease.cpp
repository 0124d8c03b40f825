/*
 * Turns a tween's linear progress into the shape of its motion. Evaluate gives eased progress,
 * with both ends settled before a formula runs, and PunchCurve gives a fading swing that starts
 * and finishes at zero. Both depend on their arguments alone and keep no state.
 */
#include "platform/tween/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Evaluate(Ease ease, float t, float s) {
    if (!(t > 0.0f)) {  // also catches NaN
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1.0f - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4 * t * t * t;
            }
            float u = 2 - 2 * t;
            return 1.0f - u * u * u / 2;
        }
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (s + 1) * u * u * u + s * u * u;
        }
        // Each half runs over its own unit of u, with the overshoot enlarged for both. At t = 0.5
        // either formula gives 0.5 whatever c is, so the halves join without a jump.
        case Ease::InOutBack: {
            float c = s * 1.525f;
            float u = 2 * t;
            if (u < 1.0f) {
                return u * u * ((c + 1) * u - c) / 2;
            }
            u -= 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
    }
    return t;
}

float PunchCurve(float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) {
        return 0.0f;
    }
    // With vibrato 4, elasticity 0.5 and t = 0.375, x is 1.5, k is 1, amplitude is 0.75 and swing
    // peaks at 1, so the result is -0.375.
    int n = std::max(1, vibrato);
    float x = t * static_cast<float>(n);
    // For t just under 1 the product can round up to n; the cap keeps k on the last swing.
    int k = std::min(n - 1, static_cast<int>(x));
    float amplitude = static_cast<float>(n - k) / static_cast<float>(n);
    float swing = std::sin((x - static_cast<float>(k)) * kPi);
    float side = (k % 2 == 0) ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return amplitude * swing * side;
}

}  // namespace Platform::Tween
