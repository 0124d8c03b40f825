/*
 * Builds a subclass's animation once and ties its running to the object's active state. Injection
 * must come before Awake, because CreateAnimation uses the tween manager.
 */
#include "framework/animations/BaseLoopedAnimation.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Tindrel::Animations {

void BaseLoopedAnimation::Construct(Platform::DI::Injector& in) { _tweens = in.Get<Platform::Tween::TweenManager>(); }

void BaseLoopedAnimation::Awake() {
    if (_tweens == nullptr) {
        LOG_ERROR("looped animation on '{}' has no tween manager; it stays still", Object().Name());
        return;
    }
    // Built here and not in a constructor, where the subclass's override could not yet be called.
    _animation = CreateAnimation();
    // A loop count of -1 means endless.
    _animation.SetLoops(-1).SetTarget(this);
    _animation.Pause();
}

void BaseLoopedAnimation::OnEnable() { _animation.Play(); }

void BaseLoopedAnimation::OnDisable() { _animation.Pause(); }

void BaseLoopedAnimation::OnDestroy() {
    // Killing the loop stops everything inside it, so nothing writes to this object after.
    _animation.Kill();
}

}  // namespace Tindrel::Animations
