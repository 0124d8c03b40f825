#pragma once
// The game screen as the screens opener sees it. The opener sits in this folder and the game
// screen's controller above it (it builds on the openers to leave the screen and open dialogs),
// so the opener finds the screen among its children through this interface.
#include "framework/screens/IScreenController.hpp"
#include "game/content/GameMode.hpp"

#include <cstdint>

namespace Lantrove::GameSystem {

class IGameScreen {
public:
    virtual ~IGameScreen() = default;
    // Prepares the screen for a level just before it shows; `beforeShowInterstitial` tells
    // whether an interstitial was shown on the way. Answers the screen to switch to.
    virtual Tindrel::GameSystem::IScreenController& Init(Screens::Game::GameMode mode, std::int32_t param1,
                                                         std::int32_t param2, bool beforeShowInterstitial) = 0;
};

}  // namespace Lantrove::GameSystem
