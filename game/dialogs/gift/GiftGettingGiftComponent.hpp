#pragma once
// The gift box of the gift dialog: put at the completion dialog's gift icon at scale 0 when the
// dialog is prepared, it grows and flies to the dialog's centre while the dialog shows, and
// shrinks away when the player opens it.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Dialogs::Gift {

class GiftGettingGiftComponent final : public BaseGameComponent {
public:
    // At the world position `from` (none: the centre), scale 0.
    void Init(const ::Platform::Engine::Vector3* from);
    // Grows to 1 (OutBack) and moves to the centre (anchored position 0, 0) over d.
    ::Platform::Tween::Sequence AnimationShow(float d);
    // Shrinks to nothing over d.
    ::Platform::Tween::Sequence AnimationOpen(float d);

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
