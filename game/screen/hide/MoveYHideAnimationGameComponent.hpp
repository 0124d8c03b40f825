#pragma once
// Moves its piece down by `deltaY` (local units) over the duration, blending with other moves,
// and puts it back by the same amount at the end.
#include "game/screen/hide/BaseHideAnimationGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation {

class MoveYHideAnimationGameComponent final : public BaseHideAnimationGameComponent {
public:
    explicit MoveYHideAnimationGameComponent(float deltaY_ = 0) : deltaY(deltaY_) {}

    ::Platform::Tween::Tween AnimationHide(float duration) override;

    float deltaY;  // scene setting
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::HideAnimation
