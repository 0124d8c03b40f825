#pragma once
// The moving panel of a dialog: it grows out of `from` and shrinks back to `to` (2-D world
// positions; some containers ignore them).
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace Tindrel::GameSystem {

class IContainerDialogComponent {
public:
    virtual ~IContainerDialogComponent() = default;
    virtual Platform::Tween::Tween AnimationShow(Platform::Engine::Vector2 from, float duration) = 0;
    virtual Platform::Tween::Tween AnimationHide(Platform::Engine::Vector2 to, float duration) = 0;
};

}  // namespace Tindrel::GameSystem
