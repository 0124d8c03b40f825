#pragma once
// Starts, switches and stops the tutorial pointer's looping gestures: the trace along a path
// (over the dial's tiles of a word) and the tap (over the hint button). Each round waits 3 s
// hidden first, so a player who keeps acting (every action restarts the gesture) never sees it.
// Starting a gesture while another loops ends the old round at once and begins the new one.
#include "framework/animations/TweenRepeater.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"

#include <optional>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Common {

class PointerComponent;

class TutorialComponent final : public BaseGameComponent {
public:
    using Vector3 = ::Platform::Engine::Vector3;

    static constexpr float WaitBefore = 3;
    static constexpr float ClickDuration = 0.5f;

    // The trace along `path` (world positions), looping; none (or fewer than two points) stops.
    void StartTutorialPath(const std::optional<std::vector<Vector3>>& path);
    // The tap where the scene put the pointer, looping.
    void StartTutorialClick();
    // Lets the current round finish, then the pointer goes away.
    void StopTutorial();
    // The pointer goes away now.
    void FastStopTutorial();

    // A gesture loops (a repeater runs).
    bool IsRunning() const { return _running; }
    PointerComponent* Pointer() const { return _pointer; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void OnDisabled() override;
    void OnDestroy() override;

private:
    // Runs `start` now, or, while a gesture loops, as the old repetition's final step, completed
    // at once.
    template <class F>
    void Switch(F start);
    void StartPath(const std::optional<std::vector<Vector3>>& path);
    void StartClick();
    // The repeater's final step: forget it, switch the pointer off.
    void Finish();
    void SetPointerActive(bool active);

    PointerComponent* _pointer = nullptr;                // on a child object
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
    Tindrel::Animations::TweenRepeater _tween;
    bool _running = false;
    // Bumped by every start and stop so a final step of an older repetition does nothing.
    unsigned _generation = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Common
