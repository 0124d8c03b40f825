#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of its value. The
// Back family overshoots by `overshoot` (1.70158 gives the classic 10% overshoot).
namespace Platform::Tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr float kDefaultOvershoot = 1.70158f;
// The ease of a tween whose maker names none. Sequences default to Linear, so that their
// timeline runs at the pace of the clock.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t; t is clamped to 0..1 and the ends map exactly to
// 0 and 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The offset curve of a punch, as a fraction of the punch: `vibrato` swings (at least one)
// that alternate in direction and shrink linearly, the swings to the far side scaled by
// `elasticity` (0: never past the start, 1: as far as the near side). 0 at t = 0 and at t = 1.
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace Platform::Tween
