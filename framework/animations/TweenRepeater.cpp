/*
 * Repeats a tween by swapping one completion callback: the constructor installs a restart, and
 * Complete replaces it with the final action.
 */
#include "framework/animations/TweenRepeater.hpp"

#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

TweenRepeater::TweenRepeater(Platform::Tween::Tween tween) {
    // A tween without a manager leaves the wrapping sequence a default handle.
    if (tween.Manager() == nullptr) {
        return;
    }
    // The wrapper dies with what the wrapped tween is bound to, rather than repeating nothing.
    _tween = tween.Manager()->CreateSequence().SetLink(tween.Link());
    _tween.Append(tween);
    Platform::Tween::Sequence self = _tween;
    _tween.OnComplete([self]() mutable { self.Restart(); });
}

TweenRepeater& TweenRepeater::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

void TweenRepeater::Complete() {
    // Copies the action as it is now, so OnComplete must be called before Complete.
    std::function<void()> final = _onComplete;
    _tween.OnComplete([final] {
        if (final) {
            final();
        }
    });
}

void TweenRepeater::FastComplete(bool withCallback) {
    // Must come first, or the jump to the end would trigger the restart.
    Complete();
    _tween.Complete(withCallback);
}

}  // namespace Tindrel::Animations
