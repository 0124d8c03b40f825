#pragma once
// Pulses a canvas group: opacity 0, fade in over half the duration, fade out over the other
// half (InOutSine); loop.
#include "framework/animations/BaseLoopedAnimation.hpp"

namespace Platform::Engine {
class CanvasGroup;
}

namespace Tindrel::Animations {

class ShowHideLoopedAnimation final : public BaseLoopedAnimation {
public:
    // `canvasGroup` (set by the scene) must live as long as this component.
    ShowHideLoopedAnimation(Platform::Engine::CanvasGroup* canvasGroup, float duration)
            : _canvasGroup(canvasGroup), _duration(duration) {}

protected:
    Platform::Tween::Tween CreateAnimation() override;

private:
    Platform::Engine::CanvasGroup* _canvasGroup;
    float _duration;
};

}  // namespace Tindrel::Animations
