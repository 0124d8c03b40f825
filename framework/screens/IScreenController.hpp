#pragma once
// What the screens controller needs of a full screen: its object, the show and hide animations
// played behind the cover, the call that tells it the switch that showed it has ended (the cover
// is gone), and the call that tells it the last dialog over it has closed.
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class GameObject;
}

namespace Tindrel::GameSystem {

class IScreenController {
public:
    virtual ~IScreenController() = default;
    virtual Platform::Engine::GameObject& ScreenObject() const = 0;
    virtual Platform::Tween::Tween AnimationShow(float duration) = 0;
    virtual Platform::Tween::Tween AnimationHide(float duration) = 0;
    virtual void OnShown() {}
    virtual void OnResumeAfterDialog() = 0;
};

}  // namespace Tindrel::GameSystem
