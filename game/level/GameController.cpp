#include "game/level/GameController.hpp"

namespace Lantrove::GameSystem::Screens::Game {

GameController& GameController::Init(GameMode mode, std::int32_t param1, std::int32_t param2,
                                     bool beforeShowInterstitial) {
    _mode = mode;
    _param1 = param1;
    _param2 = param2;
    _beforeShowInterstitial = beforeShowInterstitial;
    return *this;
}

}  // namespace Lantrove::GameSystem::Screens::Game
