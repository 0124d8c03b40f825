#pragma once
// Shrinks its piece to nothing over the duration and restores the scale it had at the end.
#include "game/screen/hide/BaseHideAnimationGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

class ScaleHideAnimationGameComponent final : public BaseHideAnimationGameComponent {
public:
    ::Platform::Tween::Tween AnimationHide(float duration) override;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
