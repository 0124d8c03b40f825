#pragma once
// Repeats one tween for ever (the tutorial pointer's path, until the player acts) and ends the
// repetition on request: gracefully, after the run in progress, or at once.
//
//   auto repeater = TweenHelper::TweenRepeater(pointerPath).OnComplete([this] { Hide(); });
//   ...
//   repeater.Complete();   // the current run ends, then Hide(), no further run
//
// A light value: it holds the handle of the wrapping sequence and the final callback. The
// restart lives in the sequence itself, so copies of the repeater act on the same repetition.
#include "platform/tween/Tween.hpp"

#include <functional>

namespace Tindrel::Animations {

class TweenRepeater {
public:
    TweenRepeater() = default;
    // Wraps `tween` in a new sequence that restarts itself (delay included) when it completes;
    // the sequence is bound to what `tween` is bound to (Tween::Link).
    explicit TweenRepeater(Platform::Tween::Tween tween);

    // The callback run once when the repetition ends.
    TweenRepeater& OnComplete(std::function<void()> action);
    // Ends the repetition after the current run: the run finishes, the final callback runs and
    // nothing restarts.
    void Complete();
    // Ends it now: Complete(), then the wrapping sequence jumps to its end. `withCallback`
    // governs the callbacks inside the run; the final callback always runs, since it is the
    // sequence's own completion callback.
    void FastComplete(bool withCallback);

    // The wrapping sequence (for tests and for callers that tag it).
    Platform::Tween::Sequence Tween() const { return _tween; }

private:
    Platform::Tween::Sequence _tween;
    std::function<void()> _onComplete;
};

}  // namespace Tindrel::Animations
