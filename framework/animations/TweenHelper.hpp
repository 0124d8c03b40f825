#pragma once
// Small tween utilities shared by the framework and the game: the usual colours, a sequence
// that always runs, an endless repeater, and "complete everything of a target, including what
// the completions start".
#include "framework/animations/TweenRepeater.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class TweenHelper {
public:
    static constexpr Platform::Engine::Color TransparentWhiteColor{1, 1, 1, 0};
    static constexpr Platform::Engine::Color TransparentBlackColor{0, 0, 0, 0};
    static constexpr Platform::Engine::Color BlackColor{0, 0, 0, 1};
    static constexpr Platform::Engine::Color WhiteColor{1, 1, 1, 1};

    // A new sequence whose first element is an empty callback, so that it runs and completes
    // (with its callbacks) even when nothing else is appended to it. The caller binds it
    // (SetLink or SetTarget) when its callbacks touch a component.
    static Platform::Tween::Sequence SpecialSequence(Platform::Tween::TweenManager& tweens);

    // Repeats `tween` until the repeater is completed (see TweenRepeater).
    static ::Tindrel::Animations::TweenRepeater TweenRepeater(Platform::Tween::Tween tween);

    static constexpr Platform::Engine::Color TransparentColor(Platform::Engine::Color color) {
        return color.WithAlpha(0);
    }

    // Completes every top-level tween whose target is `target`, pass after pass, until a pass
    // completes none, so tweens that completion callbacks start on the same target are completed
    // too. A callback that restarts its target's tweens without end would never let this stop:
    // after kMaxPasses passes it gives up with a log line. Answers how many were completed.
    static int FullComplete(Platform::Tween::TweenManager& tweens, const void* target, bool withCallbacks = true);

    static constexpr int kMaxPasses = 1000;
};

}  // namespace Tindrel::Animations
