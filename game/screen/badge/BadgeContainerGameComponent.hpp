#pragma once
// The title badge of the open level (its icon, title and progress are child components that
// set themselves up when the screen is shown). The level-completion dialog opens out of it.
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

class BadgeContainerGameComponent final : public BaseGameComponent {
public:
    // The rectangle dialogs grow out of.
    const ::Platform::Engine::RectTransform& Rect() const { return Transform(); }
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
