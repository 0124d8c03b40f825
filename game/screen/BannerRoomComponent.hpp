#pragma once
// Keeps the game screen's regions clear of the bottom banner: while a banner is on screen the
// layout on the same object leaves its height free at the bottom.
#include "game/core/BaseGameComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game {

class GameScreenLayout;

class BannerRoomComponent final : public BaseGameComponent {
protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;

private:
    void Apply(float height);

    GameScreenLayout* _layout = nullptr;  // on the own object
};

}  // namespace Lantrove::GameSystem::Screens::Game
