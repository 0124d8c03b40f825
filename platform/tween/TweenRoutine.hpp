#pragma once
// Waiting for a tween from a routine: `co_await tween;` (or `co_await Ended(tween)`) resumes
// the routine in the first frame after the tween completed or was killed.
#include "platform/engine/Routine.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {

inline Engine::Until Ended(Tween t) {
    return Engine::Until{[t] { return !t.IsActive() || t.IsComplete(); }};
}

inline Engine::Until operator co_await(Tween t) { return Ended(t); }
inline Engine::Until operator co_await(Sequence s) { return Ended(s); }

}  // namespace Platform::Tween
