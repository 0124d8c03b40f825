#pragma once
// The select-level screen as the screens opener sees it: the screen sits above the openers (it
// opens the game screen and dialogs), so the opener finds it among its children through this
// interface.
#include "framework/screens/IScreenController.hpp"

namespace Lantrove::GameSystem {

class ISelectLevelScreen {
public:
    virtual ~ISelectLevelScreen() = default;
    // The screen to switch to.
    virtual Tindrel::GameSystem::IScreenController& Screen() = 0;
};

}  // namespace Lantrove::GameSystem
