#pragma once
// The progress bar of a completion badge: a track whose child "Fill" spans the share done from
// the track's left end (its right anchor is the share), that plays its add sound and fills to
// the next step, and shrinks away when the badge turns into its award.
#include "game/core/BaseGameComponent.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class ProgressbarCompleteLevelComponent final : public BaseGameComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;

    // Scale 1 with the fill `fill` (0..1).
    void Reset(float fill);
    void SetFill(float fill);
    float Fill() const;
    // The add sound, then the fill moves to `fill` over d.
    Sequence AnimationFill(float fill, float d);
    // Shrinks to nothing (InBack).
    Sequence AnimationShrink(float d);

    std::string progressAddSound;  // scene setting (asset path; empty: silent)

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::RectTransform* _fill = nullptr;  // the child "Fill"
    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
