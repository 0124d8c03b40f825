/*
 * Creates sequences and repeaters on the caller's tween manager and completes a target's tweens in
 * passes; it keeps no state.
 */
#include "framework/animations/TweenHelper.hpp"

#include "platform/core/Log.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

Platform::Tween::Sequence TweenHelper::SpecialSequence(Platform::Tween::TweenManager& tweens) {
    Platform::Tween::Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback([] {});
    return sequence;
}

::Tindrel::Animations::TweenRepeater TweenHelper::TweenRepeater(Platform::Tween::Tween tween) {
    return ::Tindrel::Animations::TweenRepeater(tween);
}

// If the first pass completes 3 tweens and their callbacks start 1 more, the passes give 3, 1 and
// 0, and the answer is 4.
int TweenHelper::FullComplete(Platform::Tween::TweenManager& tweens, const void* target, bool withCallbacks) {
    int total = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int completed = tweens.Complete(target, withCallbacks);
        if (completed == 0) {
            return total;
        }
        total += completed;
    }
    // Tweens may still be running here; the total covers the passes made.
    LOG_ERROR("FullComplete: the tweens of one target kept starting new ones after {} passes; stopped", kMaxPasses);
    return total;
}

}  // namespace Tindrel::Animations
