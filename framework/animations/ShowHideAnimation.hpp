#pragma once
// Shows and hides its object by fading its canvas group and scaling it (the video-hint button).
// Every request first kills the tweens it started (without completing them), so only the last
// request takes effect and an animation asked for in the middle of another starts from where
// the other stopped. Shown at creation.
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class ShowHideAnimation final : public Components::BaseTindrelComponent {
public:
    void FastShow();
    void FastHide();
    // Fade in and scale to 1 (OutBack) together over `duration`; the sequence targets this.
    Platform::Tween::Sequence AnimationShow(float duration);
    // Fade out and scale to 0 together over `duration`, the whole sequence OutBack; targets this.
    Platform::Tween::Sequence AnimationHide(float duration);
    void FastShowOrHide(bool show);
    Platform::Tween::Sequence AnimationShowOrHide(bool show, float duration);

    bool IsShown() const { return _show; }

protected:
    void Construct(Platform::DI::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void KillTweens();
    void SetState(float alpha, float scale);

    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _show = true;
};

}  // namespace Tindrel::Animations
