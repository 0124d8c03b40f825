#pragma once
// The tutorial's hand: a picture whose transparency the gestures animate through its palette
// setter, with an optional blink shown at each tap. Moves in world space; a trace turns the
// hand along its direction of motion (minus 60 degrees, so the fingertip leads), a tap tilts it
// to 30 degrees.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <vector>

namespace Platform::Tween {
class TweenManager;
}
namespace Tindrel::Animations {
class BlinkAnimation;
}
namespace Lantrove::Theme {
class ImageSetColorFromPaletteComponent;
}

namespace Lantrove::GameSystem::Screens::Common {

class PointerComponent final : public BaseGameComponent {
public:
    using Vector3 = ::Platform::Engine::Vector3;

    static constexpr float ClickAngle = 30;
    static constexpr float TraceAngleOffset = -60;
    static constexpr float TraceSpeed = 3;  // world units per second
    static constexpr int TraceSteps = 15;
    static constexpr float ShowHideDuration = 0.5f;

    // Transparent at once.
    void FastHide();
    ::Platform::Tween::Tween AnimationShow(float duration);
    ::Platform::Tween::Tween AnimationHide(float duration);
    // Tilt to 30 degrees; half transparent in d/2 (with the blink over d/2); opaque in d/2.
    ::Platform::Tween::Sequence AnimationClick(float duration);
    void FastMoveTo(Vector3 position);
    void FastMoveTo(Vector3 position, float angle);
    ::Platform::Tween::Tween AnimationMoveTo(Vector3 position, float duration);
    // Hidden, a wait of `delayBefore`, then along the smooth curve through `path` at a constant
    // speed, turned along the motion, then hidden. Needs two or more points (fewer give an
    // empty sequence that still completes).
    ::Platform::Tween::Sequence AnimationMovePath(const std::vector<Vector3>& path, float delayBefore);

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void OnDisabled() override;

private:
    Lantrove::Theme::ImageSetColorFromPaletteComponent* _hand = nullptr;  // on the own object
    Tindrel::Animations::BlinkAnimation* _click = nullptr;                // below; optional
    ::Platform::Tween::TweenManager* _tweens = nullptr;                   // the application's
};

}  // namespace Lantrove::GameSystem::Screens::Common
