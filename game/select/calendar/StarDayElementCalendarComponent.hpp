#pragma once
// The star of a completed day: two images, `outer` and `inner`, that spin in one after the
// other when the day is completed in front of the player.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Calendar {

class StarDayElementCalendarComponent final : public BaseGameComponent {
public:
    // Set by the scene.
    ::Platform::Engine::RectTransform* outer = nullptr;
    ::Platform::Engine::RectTransform* inner = nullptr;

    // Both parts from scale 0 to 1 (OutBack) with a full turn in 0.3 s, the inner one 0.2 s later.
    ::Platform::Tween::Sequence AnimationShow();
    // Both parts at rest, fully shown.
    void FastShow();

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
