#pragma once
// The base of the decorative animations that run by themselves while their object is active.
// The looped tween is built once, when the component is created, and paused at once; it plays
// each time the object becomes active and pauses each time it becomes inactive. It is never
// rebuilt, so field changes after creation have no effect. The tween targets the component, which
// binds it to it: it dies with the component (killed at OnDestroy, and bound in any case).
#include "framework/components/BaseTindrelComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::Animations {

class BaseLoopedAnimation : public Components::BaseTindrelComponent {
public:
    // The looped tween (for tests).
    Platform::Tween::Tween Animation() const { return _animation; }

protected:
    // One run of the animation; the base loops it without end.
    virtual Platform::Tween::Tween CreateAnimation() = 0;

    Platform::Tween::TweenManager& Tweens() const { return *_tweens; }

    // Subclasses needing more injection extend this and call it first.
    void Construct(Platform::DI::Injector& in) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Tween::TweenManager* _tweens = nullptr;  // the application's, outlives the scene
    Platform::Tween::Tween _animation;
};

}  // namespace Tindrel::Animations
