#pragma once
// A piece of the game screen that clears away when a level completes. The game controller
// starts every one of them with the same duration; each puts its piece back when its animation
// ends, so the screen is whole again for the next level.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

class BaseHideAnimationGameComponent : public BaseGameComponent {
public:
    virtual ::Platform::Tween::Tween AnimationHide(float duration) = 0;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    ::Platform::Tween::TweenManager* Tweens() const { return _tweens; }

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
