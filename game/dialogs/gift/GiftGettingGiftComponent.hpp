#pragma once
// The gift box of the gift dialog: put at the completion dialog's gift icon at scale 0 when the
// dialog is prepared, it grows and flies to the dialog's centre while the dialog shows, and
// shrinks away when the player opens it; its call to tap fades at once then, so that it does
// not ask for a second tap over the bursting letters, and its press area stops taking the
// keyboard's focus (the ring does not shrink away with the box).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class CanvasGroup;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {
class ClickComponent;
}

namespace Lantrove::GameSystem::Dialogs::Gift {

class GiftGettingGiftComponent final : public BaseGameComponent {
public:
    // At the world position `from` (none: the centre), scale 0.
    void Init(const ::Platform::Engine::Vector3* from);
    // Grows to 1 (OutBack) and moves to the centre (anchored position 0, 0) over d.
    ::Platform::Tween::Sequence AnimationShow(float d);
    // Shrinks to nothing over d; the call to tap fades within the first part of it.
    ::Platform::Tween::Sequence AnimationOpen(float d);

    // Scene part (optional): the opacity of the call to tap, a child of the box.
    ::Platform::Engine::CanvasGroup* tapCall = nullptr;
    // Scene part (optional): the box's press area, the button the keyboard focuses.
    ClickComponent* press = nullptr;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
