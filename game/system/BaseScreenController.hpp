#pragma once
// The base of the game's two full screens: showing plays the screen's sound and starts its
// music; hiding stops the music. Screens override OnResumeAfterDialog to refresh when the last
// dialog over them has closed.
#include "framework/screens/IScreenController.hpp"
#include "game/core/BaseGameComponent.hpp"

#include <string>

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {

class BaseScreenController : public BaseGameComponent, public Tindrel::GameSystem::IScreenController {
public:
    ::Platform::Engine::GameObject& ScreenObject() const override { return Object(); }
    ::Platform::Tween::Tween AnimationShow(float duration) override;
    ::Platform::Tween::Tween AnimationHide(float duration) override;
    void OnResumeAfterDialog() override {}

    // Clip paths (set by the scene).
    std::string _music;
    std::string _soundShow;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    ::Platform::Tween::TweenManager& Tweens() const { return *_tweens; }

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem
